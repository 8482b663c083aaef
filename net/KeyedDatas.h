#pragma once

#include <map>
#include <memory>

// A keyed collection of server records, each stored under its own key. Records are held by reference:
// a screen that changes a record it was handed changes the stored one.
template <class Key, class Record, auto KeyMember>
class KeyedDatas {
public:
    using RecordPtr = std::shared_ptr<Record>;

    std::map<Key, RecordPtr> Datas;

    static Key KeyOf(const Record& record) { return static_cast<Key>(record.*KeyMember); }

    RecordPtr GetData(Key key) const {
        const auto found = Datas.find(key);
        return found == Datas.end() ? nullptr : found->second;
    }
    // Adds the record, or replaces the one stored under its key; nothing for none.
    void SetData(RecordPtr record) {
        if (record) {
            const Key key = KeyOf(*record);
            Datas.insert_or_assign(key, std::move(record));
        }
    }
    void SetData(const Record& record) { SetData(std::make_shared<Record>(record)); }
    void SetDatas(const KeyedDatas& other) {
        for (const auto& [key, record] : other.Datas) {
            SetData(record);
        }
    }
    // True when an entry was there.
    bool DeleteData(Key key) { return Datas.erase(key) > 0; }
    void DeleteAll() { Datas.clear(); }
};
