/*
 * Holds two ways of checking a list of typed figures, both stopping at the first refusal. They
 * differ in which box is reported: for a malformed box followed by an empty one, the first names
 * the empty box, the second the malformed one.
 */
#include "decisions/InputCheck.h"

#include "common/InputChecks.h"

bool isNumberText(const QString& text) {
    // Zero is the validator's code for acceptance.
    return ValidateNumberText(text) == 0;
}

std::optional<InputRefusal> checkAllEmptyFirst(const QStringList& texts, const CheckMessages& messages) {
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].isEmpty()) return InputRefusal{i, messages.empty, messages.title};
    for (int i = 0; i < texts.size(); ++i)
        if (!isNumberText(texts[i].trimmed())) return InputRefusal{i, messages.malformed, messages.title};
    return std::nullopt;
}

std::optional<InputRefusal> checkBoxByBox(const QStringList& texts, const CheckMessages& messages) {
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty()) return InputRefusal{i, messages.empty, messages.title};
        if (!isNumberText(texts[i])) return InputRefusal{i, messages.malformed, messages.title};
    }
    return std::nullopt;
}
