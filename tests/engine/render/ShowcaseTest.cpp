#include "tests/support/Showcase.h"

#include "engine/ui/Label.h"
#include "tests/support/Harness.h"

namespace {

// Set SHOWCASE_PNG to a path to keep the picture.
TEST(Showcase, DrawsEverythingWithinTheBudget) {
    Sandbox game;
    TemporaryFolder folder;
    BuildShowcase();
    game.Run(1s);

    const char* kept = std::getenv("SHOWCASE_PNG");
    const DrawStats stats = game.Shot(kept ? kept : folder.path() + "/showcase.png");
    RecordProperty("drawCalls", stats.drawCalls);
    RecordProperty("triangles", stats.triangles);
    EXPECT_LE(stats.drawCalls, 120);
    EXPECT_LE(stats.triangles, 100'000);
    EXPECT_GE(stats.triangles, 300 * 100) << "the crowd is missing";
    for (const auto& label : FindAllInScene<Label>()) EXPECT_EQ(label->layout().missingGlyphs, 0) << label->text;
    for (const auto& line : game.log()) EXPECT_EQ(line.level, Log::Level::Info) << line.text;
}

} // namespace
