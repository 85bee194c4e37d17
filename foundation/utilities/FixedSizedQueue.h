#pragma once

#include <deque>
#include <mutex>
#include <vector>

/// Keeps the newest `Limit` items that any thread has put in.
template <class T>
class FixedSizedQueue {
public:
    int Limit = 0;

    void Enqueue(T item) {
        const std::scoped_lock lock(_lockObject);
        q.push_back(std::move(item));
        while (!q.empty() && std::ssize(q) > Limit) q.pop_front();
    }

    /// Oldest first.
    std::vector<T> GetList() const {
        const std::scoped_lock lock(_lockObject);
        return {q.begin(), q.end()};
    }

private:
    std::deque<T> q;
    mutable std::mutex _lockObject;
};
