/*
 * Reads the command line with one cursor that next() and value() both advance, so an option's
 * value is consumed before next() could take it for an operand. The views handed out point into
 * the caller's vector, which has to outlive them.
 */
#include "command_arguments.h"

bool CommandArguments::next(std::string_view& arg) {
    // Only the first "--" is swallowed; a later one comes back as an operand.
    if (!options_end_ && next_ < arguments_.size() && arguments_[next_] == "--") {
        options_end_ = true;
        ++next_;
    }
    if (next_ >= arguments_.size())
        return false;
    arg = arguments_[next_++];
    option_ = !options_end_ && arg != "-" && arg.starts_with("-");
    return true;
}

// Takes the next argument whatever it looks like, even "--" or one with a leading dash.
std::string_view CommandArguments::value(std::string_view option) {
    if (next_ >= arguments_.size())
        throw UsageError{"После параметра " + std::string(option) + " не хватает значения."};
    return arguments_[next_++];
}

void CommandArguments::take_file(std::string_view operand, std::string& file, bool& given) const {
    if (given)
        throw UsageError{"Указано больше одного файла графа: «" + file + "» и «" +
                         std::string(operand) + "»."};
    file = std::string(operand);
    given = true;
}

void CommandArguments::once(bool given_before, std::string_view option) {
    if (given_before)
        throw UsageError{"Параметр " + std::string(option) + " указан дважды."};
}

UsageError CommandArguments::unknown(std::string_view option) {
    return UsageError{"Неизвестный параметр «" + std::string(option) + "»."};
}
