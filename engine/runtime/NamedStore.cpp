/*
 * Reads and writes a JSON object in a file named after the store, in the current runtime's storage
 * folder, so both calls need a runtime. Nothing is cached between them.
 */
#include "engine/runtime/NamedStore.h"

#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::filesystem::path fileOf(const std::string& name) {
    return runtime().directories().storage / (name + ".json");
}

} // namespace

nlohmann::json NamedStore::read() const {
    const auto file = fileOf(_name);
    if (const auto content = readFile(file)) {
        // Bad text parses to a discarded value instead of throwing; it fails is_object(), as does
        // valid JSON such as [1].
        if (auto record = nlohmann::json::parse(*content, nullptr, false); record.is_object())
            return record;
        log(file.string() + " is damaged and has been set aside");
        setAside(file);
    }
    return nlohmann::json::object();
}

void NamedStore::write(const nlohmann::json& record) const {
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    const auto content = record.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    writeFileAtomically(fileOf(_name), content, FileAccess::OwnerOnly);
}

} // namespace engine
