/*
 * Converts a hash map to and from two parallel lists, in which the key and the value at one index
 * belong together. Both directions go through a private record that the JSON conversion knows by
 * its field list. Entries are written in the hash map's own order, which is not fixed.
 */
#pragma once

#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/core/Format.h"

/// A hash map that a data asset holds as two lists: `{"keys": [...], "values": [...]}`.
template <class K, class V>
class SerializableDictionary : public std::unordered_map<K, V> {
public:
    void Read(const Json& json) {
        Lists lists = FromJson<Lists>(json);
        // Emptied before the checks, so a failed read does not keep the old entries: 3 keys with 2
        // values leave the map empty, and a repeated key leaves those before it.
        this->clear();
        if (lists.keys.size() != lists.values.size())
            throw JsonError(
                Format("there are {0} keys and {1} values after deserialization. Make sure that both key "
                       "and value types are serializable.",
                       lists.keys.size(), lists.values.size()));
        for (size_t i = 0; i < lists.keys.size(); ++i)
            if (!this->emplace(lists.keys[i], std::move(lists.values[i])).second)
                throw JsonError("the key " + ToJson(lists.keys[i]).Dump() + " is there twice");
    }

    Json Write() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return ToJson(lists);
    }

private:
    struct Lists {
        std::vector<K> keys;
        std::vector<V> values;
        FIELDS(keys, values)
    };
};

/// Assets by name.
template <class AssetType>
using DictionaryStringObject = SerializableDictionary<std::string, AssetType>;

/// A record that is known by a text.
struct DictElement {
    std::string Key;
    FIELDS(Key)
};
