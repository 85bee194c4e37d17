// The checkout's one script answers what it is asked before it installs or builds anything.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/core/Content.h"
#include "tests/support/Harness.h"

using testing::HasSubstr;

// Each case gives the arguments, the exit code and a part of the answer: 0 for help, 2 for
// something the script does not understand.
TEST(RunScript, AnswersHelpAndRefusesWhatACommandDoesNotTakeBeforeBuildingAnything) {
    // Made absolute, because each command first changes into another folder, where a relative path
    // would no longer lead to the script.
    const std::string script = (std::filesystem::canonical(Content::Folder()).parent_path() / "run").string();
    const struct {
        const char* arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--help", 0, "usage: ./run [command] [--help]"},
        {"help", 0, "BURGOVIA_JOBS=N"},
        {"shots --help", 0, "usage: ./run shots [folder] [--size 540x960]"},
        {"test -h", 0, "usage: ./run test [pattern]"},
        {"drive --help", 0, "usage: ./run drive --data DIR"},
        {"shots --frob", 2, "./run shots: there is no option '--frob'."},
        {"shots there --size", 2, "./run shots: --size needs a value."},
        {"play --fullscreen", 2, "./run play: there is no option '--fullscreen'."},
        {"build now", 2, "./run build: 'now' is not understood."},
        {"bench One Two", 2, "./run bench: 'Two' is not understood."},
        {"format --fix", 2, "./run format: there is no option '--fix'."},
        {"--help more", 2, "./run help: 'more' is not understood."},
        {"nothing", 2, "./run: there is no command 'nothing'."},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        SCOPED_TRACE(arguments);
        // A new folder for each case, so that nothing left by one can be taken for the work of the
        // next.
        const TemporaryFolder here;
        const std::string output = here.path() + "/output";
        // From a folder of its own, which shows whether anything was made where it was started; a command that went on
        // to build would be stopped.
        const int status = std::system(
            fmt::format("cd '{}' && timeout 60 '{}' {} >'{}' 2>&1 </dev/null", here.path(), script, arguments, output)
                .c_str());
        // The exit code means something only if the shell ended normally. A run stopped by the
        // time limit gives 124 and fails the comparison below.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), exitCode);
        EXPECT_THAT(Files::Read(output).value_or(""), HasSubstr(says));
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(here.path()))
            made.push_back(entry.path().filename());
        // The one file allowed is the output that the redirection itself creates.
        EXPECT_EQ(made, std::vector<std::string>{"output"});
    }
}
