/*
 * Forks a copy of the process, sends its output to a file that the parent can read, and polls for
 * its end. The constructor returns only in the parent; the child ends inside it or becomes another
 * program.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

ChildProcess::ChildProcess(const std::function<void()>& body) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("could not start a process");
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open((folder_.path() + "/output").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    try {
        body();
        // Leaves without unwinding, so the child never runs the parent's destructors or the rest
        // of its code.
        _exit(0);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    ExitCode();
}

ChildProcess ChildProcess::Game(const std::string& home, std::vector<std::string> environment) {
    // The graphics driver leaks, and once it is unloaded there is no name left to excuse it by.
    environment.insert(environment.end(), {"HOME=" + home, "XDG_DATA_HOME=" + home, "ASAN_OPTIONS=detect_leaks=0"});
    // The pointers are taken after the last insertion, as a growing vector would move the strings.
    // The list must end in a null pointer.
    std::vector<char*> settings;
    for (std::string& setting : environment) settings.push_back(setting.data());
    settings.push_back(nullptr);

    const std::string program = Files::ExecutableFolder() + "/burgovia";
    return ChildProcess([&] {
        execle(program.c_str(), program.c_str(), nullptr, settings.data());
        throw std::runtime_error("could not run " + program);
    });
}

bool ChildProcess::HasEnded() {
    // A child can be reaped only once, so its result is kept, and Signal stops using an id that
    // may by then belong to another process. An end by signal 9 is stored as 137.
    if (int status; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_.has_value();
}

bool ChildProcess::Await(const std::function<bool()>& condition, Harness::Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (HasEnded() || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void ChildProcess::Signal(int signal) const {
    if (!exitCode_) kill(id_, signal);
}

std::optional<int> ChildProcess::ExitCode() {
    Await([this] { return HasEnded(); });
    return exitCode_;
}

std::string ChildProcess::Output() const { return Files::Read(folder_.path() + "/output").value_or(""); }
