#pragma once

#include <any>
#include <cassert>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/core/Utils.h"

namespace game {

// The untyped half of FileStorage: one cache slot per key and one file per key in a folder. Values are
// written whole through the engine's atomic replace, so a crash leaves the old or the new content.
class FileStorageBase {
public:
    // One cached value and whether the file holds it.
    struct Variable {
        std::any Value;
        bool Saved = false;
        std::function<std::string(const std::any&)> ToJson;
    };

    virtual ~FileStorageBase() = default;

    void SetSave(bool a) { _noSave = !a; }
    virtual std::string GetIndexName(int i) const;
    // The file-name extension; the game only runs on the device, where it is empty.
    std::string Prefix() const { return ""; }
    const std::string& Folder() const { return _path; }
    std::string FilePath(int index) const { return _path + GetIndexName(index) + Prefix(); }

    // Hands the slot's file to the world's save writer unless saving is off; false while saves are
    // failing (the writer keeps the newest value and retries).
    virtual bool SaveVariable(int index);
    // Writes every unsaved slot, in key order.
    virtual void Save();

protected:
    // keyNames[i] is the file name of key i; an empty name marks a value no key uses.
    FileStorageBase(std::string folder, std::vector<std::string> keyNames);

    // Brings a value just read from its file into the key's range (a tampered or damaged save).
    virtual void Sanitize(int index, std::any& value) { (void)index, (void)value; }

    bool SlotExists(int index) const;
    bool FileExists(int index) const;
    void DestroySlot(int index);
    // Reads the key's file (or the newest queued save of it) into the slot; a missing file is silent, a
    // damaged one is one error line and is renamed <key>.bad.
    void ReadSlot(int index, const std::function<bool(const std::string& text, std::string& error)>& parse);

    std::vector<std::optional<Variable>> _values;

private:
    std::string _path;
    std::vector<std::string> _names;
    bool _noSave = false;
};

// A key/value store of JSON files, keyed by the enumeration T: a key's file is named after the key and
// holds its value in the game's JSON form. Every value read or set stays cached for the run.
template <class T>
requires std::is_enum_v<T>
class FileStorage : public FileStorageBase {
public:
    // Puts the value into the key's slot and, when save is set, writes its file at once.
    template <class U>
    bool Set(T key, const U& val, bool save = true) {
        auto& slot = _values[Index(key)];
        if (slot && slot->Value.type() == typeid(U)) {
            *std::any_cast<U>(&slot->Value) = val;  // in place, so references to the cached value stay valid
        } else {
            assert(!slot && "a key holds one type");
            slot =
                Variable{val, false, [](const std::any& v) { return Utils::ToJson(*std::any_cast<U>(&v)); }};
        }
        slot->Saved = false;
        return !save || SaveVariable(Index(key));
    }

    // The cached value, else the file's; the empty U when neither holds one.
    template <class U>
    U Load(T key) {
        if (const U* v = Read<U>(key)) return *v;
        return U{};
    }

    // The cached value, else the file's, else def, which is then cached (but not written). The reference
    // stays valid until the key is destroyed.
    template <class U>
    const U& LoadDefault(T key, const U& def) {
        if (const U* v = Read<U>(key)) return *v;
        auto& slot = _values[Index(key)];
        slot = Variable{def, true, [](const std::any& v) { return Utils::ToJson(*std::any_cast<U>(&v)); }};
        return *std::any_cast<U>(&slot->Value);
    }

    bool IsExist(T key) const { return SlotExists(Index(key)) || FileExists(Index(key)); }
    // Deletes the key's file and forgets the cached value.
    void Destroy(T key) { DestroySlot(Index(key)); }

protected:
    using FileStorageBase::FileStorageBase;

private:
    static int Index(T key) { return int(key); }

    template <class U>
    const U* Read(T key) {
        int index = Index(key);
        if (!_values[index]) {
            ReadSlot(index, [this, index](const std::string& text, std::string& error) {
                U value{};
                bool whole = Utils::FromJson(text, value, error, FilePath(index));
                // A list with one bad entry keeps the others; they are written back at the next save.
                if (!whole && !Utils::FromJsonEntries(text, value, FilePath(index))) return false;
                Set(T(index), value, false);
                Sanitize(index, _values[index]->Value);
                _values[index]->Saved = whole;
                return whole;
            });
        }
        if (!_values[index]) return nullptr;
        const U* v = std::any_cast<U>(&_values[index]->Value);
        assert(v && "a key is read with the type it was stored with");
        return v;
    }
};

}  // namespace game
