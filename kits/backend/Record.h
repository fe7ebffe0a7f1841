#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kits {

/// Copies a record's fields to or from their stored form, so that a record lists them only once. A stored value that
/// is missing or of the wrong type leaves the field as it was; null empties an optional field.
class Fields {
public:
    void operator()(const char* name, int& field);
    void operator()(const char* name, bool& field);
    void operator()(const char* name, std::string& field);
    void operator()(const char* name, std::optional<std::string>& field);
    void operator()(const char* name, std::vector<int>& field);
    void operator()(const char* name, std::vector<std::string>& field);

private:
    friend class Record;
    Fields(const nlohmann::json* source, nlohmann::json* target) : _source(source), _target(target) {}

    template <class T>
    void copy(const char* name, T& field);

    const nlohmann::json* _source;
    nlohmann::json* _target;
};

/// Something that the backend stores. A record class names its type and lists its own fields:
/// `void listFields(kits::Fields& field) override { field("week", week); ... }`
class Record {
public:
    virtual ~Record() = default;

    /// Empty until the record's first save begins.
    std::string id;
    /// The player who may write the record. Saving it with another player's id hands it over.
    std::string ownerId;

    /// "Player" or "Challenge".
    virtual std::string_view type() const = 0;

    /// Every field, `id` and `ownerId` included.
    nlohmann::json toJson() const;
    void setFromJson(const nlohmann::json& object);

protected:
    virtual void listFields(Fields& field) = 0;
};

enum class AuthType { Guest, Email, Key };

/// The base of the game's player record.
class PlayerRecord : public Record {
public:
    /// Known for the current player only.
    AuthType authType = AuthType::Guest;
    /// The address or the key of the login.
    std::optional<std::string> authId;

    bool isGuest() const { return authType == AuthType::Guest; }
    std::string_view type() const final { return "Player"; }
};

} // namespace kits
