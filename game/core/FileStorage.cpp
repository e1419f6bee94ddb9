/*
 * Keeps one optional cached value per key and moves it between memory and a file named after the
 * key. SaveVariable turns a slot into text with the slot's own ToJson, ReadSlot hands the file's
 * text to a callback that fills the slot, and DestroySlot drops both copies. Indexes must lie
 * within the list of key names given at construction.
 */
#include "game/core/FileStorage.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace game {

using engine::Log;
using engine::Str;

// _values is declared before _names and so is initialised first, taking its size from keyNames
// before the move empties it.
FileStorageBase::FileStorageBase(std::string folder, std::vector<std::string> keyNames)
    : _values(keyNames.size()), _path(std::move(folder)), _names(std::move(keyNames)) {
    // FilePath joins folder and key name without a separator, so the folder has to end in a slash.
    assert(!_path.empty() && _path.back() == '/');
    std::error_code ec;
    std::filesystem::create_directories(_path, ec);
    if (ec) Log::Error(Str(_path, ": could not create the save folder: ", ec.message()));
}

std::string FileStorageBase::GetIndexName(int i) const {
    assert(i >= 0 && size_t(i) < _names.size() && !_names[i].empty());
    return _names[i];
}

bool FileStorageBase::SaveVariable(int index) {
    auto& slot = _values[index];
    assert(slot);
    // With saving off this reports success but leaves Saved as it was, so a changed slot is still
    // written by a Save after saving is turned on again.
    if (_noSave) return true;
    if (!engine::AtomicFile::Write(FilePath(index), slot->ToJson(slot->Value))) return false;
    slot->Saved = true;
    return true;
}

void FileStorageBase::Save() {
    // Keys not yet read or set have no slot and are skipped; a failed write does not stop the keys
    // after it.
    for (size_t i = 0; i < _values.size(); ++i)
        if (_values[i] && !_values[i]->Saved) SaveVariable(int(i));
}

bool FileStorageBase::SlotExists(int index) const {
    return _values[index].has_value();
}

bool FileStorageBase::FileExists(int index) const {
    std::error_code ec;
    return std::filesystem::exists(FilePath(index), ec);
}

void FileStorageBase::DestroySlot(int index) {
    _values[index].reset();
    std::error_code ec;
    // Removing a file that does not exist is no error, so destroying a key that was only cached
    // logs nothing.
    std::filesystem::remove(FilePath(index), ec);
    if (ec) Log::Error(Str(FilePath(index), ": could not delete: ", ec.message()));
}

void FileStorageBase::ReadSlot(
    int index, const std::function<bool(const std::string& text, std::string& error)>& parse) {
    std::string text;
    if (!FileExists(index)) return;
    std::string error;
    if (!engine::ReadFile(FilePath(index), text))
        error = FilePath(index) + ": unreadable";
    else if (parse(text, error))
        return;
    Log::Error(Str(error, " (the saved value is damaged; using the default until it is set again)"));
}

}  // namespace game
