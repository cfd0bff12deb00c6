#pragma once
// Command lines read the way getopt_long reads them, for the game and its
// tools alike: long options as "--name value" or "--name=value", an unique
// prefix of a name standing for it, "--" ending the options (everything after
// it is an operand, whatever it starts with), operands anywhere among the
// options. Options come back in the order given, so repeated ones add up.

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct OptionRule {
    const char* name;         // without the dashes
    bool takesValue = false;
    char shortName = 0;       // "-h" for help; 0 for none
};

struct ParsedOption {
    std::string name;   // the rule's name, whatever prefix or short form was typed
    std::string value;  // empty for options without a value
};

struct ParsedArgs {
    std::vector<ParsedOption> options;
    std::vector<std::string> operands;

    bool Has(const std::string& name) const;
};

// One line saying what is wrong: "unknown option '--bogus'", "option
// '--level' needs a value", "option '--help' takes no value".
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

ParsedArgs ParseOptions(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

}  // namespace Engine
