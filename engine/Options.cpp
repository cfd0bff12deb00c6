#include "engine/Options.h"

#include <getopt.h>

namespace Engine {

bool ParsedArgs::Has(const std::string& name) const {
    for (const ParsedOption& option : options)
        if (option.name == name) return true;
    return false;
}

ParsedArgs ParseOptions(const std::vector<std::string>& args, const std::vector<OptionRule>& rules) {
    // getopt_long works on a C argument vector and reorders it: a copy of our own.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.emplace_back("program");
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    constexpr int LONG_ID = 0x100;  // above every short option's character
    std::vector<option> longs;
    std::string shorts = ":";  // a leading ':' tells a missing value from an unknown option
    for (std::size_t i = 0; i < rules.size(); ++i) {
        longs.push_back({rules[i].name, rules[i].takesValue ? required_argument : no_argument, nullptr,
                         LONG_ID + static_cast<int>(i)});
        if (rules[i].shortName) {
            shorts += rules[i].shortName;
            if (rules[i].takesValue) shorts += ':';
        }
    }
    longs.push_back({nullptr, 0, nullptr, 0});

    ParsedArgs parsed;
    // The globals of getopt: start afresh (0 also resets glibc's inner state), and say nothing ourselves.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int found = getopt_long(argc, argv.data(), shorts.c_str(), longs.data(), nullptr);
        if (found == -1) break;
        const std::string typed = optind > 0 && optind <= argc ? storage[static_cast<std::size_t>(optind - 1)] : "";
        if (found == '?' || found == ':') {
            std::string name = optopt && optopt < LONG_ID ? std::string("-") + static_cast<char>(optopt) : typed;
            if (found == ':') throw OptionError("option '" + name + "' needs a value");
            // A known long option given a value it does not take.
            if (optopt >= LONG_ID) throw OptionError("option '" + typed.substr(0, typed.find('=')) + "' takes no value");
            // Unknown, or a prefix of more than one name.
            throw OptionError("unknown option '" + name + "'");
        }
        const OptionRule* rule = nullptr;
        if (found >= LONG_ID) rule = &rules[static_cast<std::size_t>(found - LONG_ID)];
        else
            for (const OptionRule& candidate : rules)
                if (candidate.shortName == found) rule = &candidate;
        if (!rule) throw OptionError("unknown option '" + typed + "'");
        parsed.options.push_back({rule->name, optarg ? std::string(optarg) : std::string()});
    }
    for (int i = optind; i < argc; ++i) parsed.operands.push_back(argv[static_cast<std::size_t>(i)]);
    return parsed;
}

}  // namespace Engine
