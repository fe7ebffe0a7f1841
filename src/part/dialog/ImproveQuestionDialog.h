#pragma once

#include "part/dialog/BaseDialog.h"

namespace quorvane {

/// Lets a corrector propose a better wording of a question.
class ImproveQuestionDialog final : public BaseDialog {
public:
    /// Carries the new wording, or nothing when only whitespace has changed.
    static constexpr engine::Event<std::optional<std::string>> EVENT_SUBMIT{"event-submit"};
    static constexpr engine::Event<> EVENT_CANCEL{"event-cancel"};
    /// In design units.
    static constexpr double HEIGHT = 800;

    ImproveQuestionDialog(std::string text, Assets& assetService) : BaseDialog(assetService), _text(std::move(text)) {}

protected:
    void draw() override;
    void close() override;

private:
    void submit(const std::string& typed);

    std::string _text;
};

} // namespace quorvane
