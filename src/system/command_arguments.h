#pragma once

// The command line as both programs read it: options begin with a dash and "--" ends them; "-" and
// every other argument is an operand (a graph file). The words for what is wrong are the same in
// both programs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A command line that cannot be taken: the message says what is wrong, in one Russian sentence.
struct UsageError {
    std::string message;
};

class CommandArguments {
public:
    explicit CommandArguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    // Reads the next argument into `arg`; false when none is left. "--" is read by itself.
    bool next(std::string_view& arg);
    // Whether the argument just read is an option (after "--" none is).
    bool option() const { return option_; }
    // The value that follows the option just read; a missing one is a UsageError.
    std::string_view value(std::string_view option);

    // The graph file named, once; a second one is a UsageError naming both.
    void take_file(std::string_view operand, std::string& file, bool& given) const;
    // An option given twice is a UsageError.
    static void once(bool given_before, std::string_view option);
    // An option neither program knows.
    static UsageError unknown(std::string_view option);

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    bool options_end_ = false;
    bool option_ = false;
};
