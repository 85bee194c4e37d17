/*
 * Runs the driver as a process that reads one JSON command per line from standard input and writes
 * one line of JSON back for each. A command that fails is answered with its error and the loop
 * goes on. Failures outside a command go to standard error and end the process, with 1 for a data
 * folder in use and 2 for the rest.
 */
#include <cstdio>
#include <iostream>

#include "tests/driver/Driver.h"

namespace {
constexpr const char* Usage =
    "usage: burgovia-drive --data DIR [--level FILE] [--size 540x960] [--language French] "
    "[--now 2026-01-31T12:00:00Z] [--editor]";

// Turns an empty result of any parser into an error that names the option.
template <class T>
T Understood(std::optional<T> value, std::string_view option) {
    if (!value) throw std::invalid_argument(fmt::format("the value of {} is not understood", option));
    return *value;
}

std::optional<Vec2i> ParseSize(const char* text) {
    Vec2i size;
    // Both numbers must be there and at least 1, so "540x" and "0x960" are refused. The width of 4
    // keeps them within 9999.
    if (std::sscanf(text, "%4dx%4d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1) return {};
    return size;
}

// Parsing happens inside the try as well, so a line that is not JSON gets an answer too.
Json Answer(Driver& driver, const std::string& line) {
    try {
        return driver.Execute(Json::Parse(line));
    } catch (const std::exception& error) {
        return Json::NewObject({{"error", error.what()}});
    }
}
} // namespace

DriverOptions DriverOptions::Parse(std::span<char*> arguments) {
    DriverOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves the loop's own index on, so the value is not read as an option next. An option at
        // the very end has none and throws.
        const auto value = [&] {
            if (++i == arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        if (option == "--editor")
            options.editor = true;
        else if (option == "--data")
            options.dataFolder = value();
        else if (option == "--level")
            options.levelFile = value();
        else if (option == "--size")
            options.size = Understood(ParseSize(value()), option);
        else if (option == "--language")
            options.language = Understood(ParseEnum<SystemLanguage>(value()), option);
        else if (option == "--now")
            options.now = Understood(DateTime::Parse(value()), option);
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (options.dataFolder.empty()) throw std::invalid_argument("--data is needed");
    return options;
}

int main(int argc, char** argv) try {
    if (argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h")))
        return std::cout << Usage << '\n', 0;
    Driver driver(DriverOptions::Parse({argv + 1, argv + argc}));
    // isRunning() is asked before the next line is read, so the process ends after a quit without
    // waiting for more input. Blank lines get no answer. std::endl flushes, without which a client
    // waiting for its answer could wait forever.
    for (std::string line; driver.isRunning() && std::getline(std::cin, line);)
        if (!Trim(line).empty()) std::cout << Answer(driver, line).Dump() << std::endl;
    return 0;
} catch (const DataFolder::InUse& taken) {
    std::cerr << AlreadyRunning(taken) << '\n';
    return 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n' << Usage << '\n';
    return 2;
}
