#pragma once

/// Discards what is written to standard error for as long as it lives. The system's sound and display libraries
/// complain there about each device that they try, in words that would only alarm a player.
class MutedErrorStream {
public:
    MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    ~MutedErrorStream();

private:
    int original_;
};
