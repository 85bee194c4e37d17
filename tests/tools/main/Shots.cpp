// Plays to every screen and scene, and writes a picture of each.

#include <cstdio>
#include <filesystem>

#include "tests/support/Tour.h"

namespace {
constexpr const char* Usage = "usage: burgovia-shots FOLDER [--size 540x960] [--language German] [--leg Shops]\n";
}

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") return std::fputs(Usage, stdout), 0;
    Vec2i size(540, 960);
    std::optional language = SystemLanguage::English;
    std::string onlyLeg;
    // A folder is named first, so an option there is a mistake, not a folder's name.
    bool understood = argc % 2 == 0 && !first.starts_with('-');
    // Options come as name and value pairs. The bound on i + 1 keeps the value inside argv even
    // when the count of arguments is odd.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--size")
            understood &= std::sscanf(argv[i + 1], "%4dx%4d", &size.x, &size.y) == 2;
        else if (option == "--language")
            language = ParseEnum<SystemLanguage>(argv[i + 1]);
        else if (option == "--leg")
            onlyLeg = argv[i + 1];
        else
            understood = false;
    }
    // An option without its value, an unknown option, a size that does not give two numbers or an
    // empty language ends here, before argv[1] is used as a folder.
    if (!understood || !language) return std::fputs(Usage, stderr), 2;

    int failures = 0;
    for (const Tour::Leg& leg : Tour::Legs()) {
        if (!onlyLeg.empty() && leg.name != onlyLeg) continue;
        // An exception ends only the leg it came from, and the next one starts with a Tour of its
        // own.
        try {
            std::filesystem::create_directories(argv[1]);
            // The callback uses the tour it is handed to, so it may run only after the constructor
            // is done.
            Tour tour(*language, size, [&](const std::string& stop) {
                const std::string path = fmt::format("{}/{}.png", argv[1], stop);
                tour.Shot(path);
                fmt::print("{}\n", path);
            });
            leg.play(tour);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", leg.name, error.what());
            ++failures;
        }
    }
    // 1 means that a leg failed, while 2 is kept for a wrong command line.
    return failures > 0;
}
