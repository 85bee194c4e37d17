#pragma once

#include "engine/core/Fields.h"

/// The refill state of one currency, as the player's save holds it.
struct RefillableSave_0_1 {
    std::string id;
    /// The moment from which the next refill counts; empty while none is running.
    std::string lastRefillTimestamp;

    FIELDS(id, lastRefillTimestamp)
};

/// What the refill rules need of a currency.
class IRefillableProfile {
public:
    virtual ~IRefillableProfile() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& LastRefillTimestamp() const = 0;
    virtual void SetLastRefillTimestamp(std::string timestamp) = 0;
};

/// Reads and writes one refill record of the player's save, which outlives it.
class RefillableProfile : public IRefillableProfile {
public:
    RefillableProfile(std::vector<RefillableSave_0_1>& records, size_t index) : records_(records), index_(index) {}

    const std::string& Id() const override { return content().id; }
    const std::string& LastRefillTimestamp() const override { return content().lastRefillTimestamp; }
    void SetLastRefillTimestamp(std::string timestamp) override {
        content().lastRefillTimestamp = std::move(timestamp);
    }

private:
    RefillableSave_0_1& content() const { return records_.at(index_); }

    std::vector<RefillableSave_0_1>& records_;
    size_t index_;
};
