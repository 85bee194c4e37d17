#pragma once

#include "tests/support/Harness.h"

/// A copy of this process that runs a function, or becomes another program. It never outlives its owner. A copy shares
/// the hold that a running game has on its data folder, so it can go on with that game, but cannot launch another on
/// the folder until the parent's has quit.
class ChildProcess {
public:
    /// What the child writes to standard output and error is kept.
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The real game, with nothing in its environment but these settings and a home of its own.
    static ChildProcess Game(const std::string& home, std::vector<std::string> environment);

    /// Waits in real time until the condition holds, and says whether it came to while the child was still running.
    bool Await(const std::function<bool()>& condition, Harness::Duration limit = 120s);
    void Signal(int signal) const;
    /// Waits for the end. As in a shell, a signal gives 128 and its number. Nothing if the child would not end.
    std::optional<int> ExitCode();
    std::string Output() const;
    int id() const { return id_; }

private:
    bool HasEnded();

    TemporaryFolder folder_;
    int id_;
    std::optional<int> exitCode_;
};
