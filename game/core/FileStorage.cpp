/*
 * Moves values between the cache slots and their files. ReadSlot fills a slot through the caller's
 * parse function, and SaveVariable writes it back. Where there is a save writer, existence checks,
 * reads, writes and removals go through it, since a queued save may be newer than the disk;
 * otherwise they use the file directly.
 */
#include "game/core/FileStorage.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveWriter.h"

namespace game {

using engine::Log;
using engine::Str;

// _values is declared before _names, so its size is taken before keyNames is moved from.
FileStorageBase::FileStorageBase(std::string folder, std::vector<std::string> keyNames)
    : _values(keyNames.size()), _path(std::move(folder)), _names(std::move(keyNames)) {
    // FilePath joins folder and name with nothing between them, so the slash must already be
    // there.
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
    // Saved stays false here, so a later Save still writes the value once saving is switched on.
    if (_noSave) return true;
    auto* writer = engine::SaveWriter::Current();
    if (writer)
        writer->Write(FilePath(index), slot->ToJson(slot->Value));
    else if (!engine::AtomicFile::Write(FilePath(index), slot->ToJson(slot->Value)))
        return false;
    // The writer has it now; it keeps retrying while the disk refuses.
    slot->Saved = true;
    // False can come back for a slot already marked Saved: the writer holds the value and retries.
    // A failed direct write returns earlier and leaves the slot unsaved, for the next Save to try
    // again.
    return !writer || !writer->Failed();
}

void FileStorageBase::Save() {
    for (size_t i = 0; i < _values.size(); ++i)
        if (_values[i] && !_values[i]->Saved) SaveVariable(int(i));
}

bool FileStorageBase::SlotExists(int index) const {
    return _values[index].has_value();
}

bool FileStorageBase::FileExists(int index) const {
    if (auto* writer = engine::SaveWriter::Current()) return writer->Exists(FilePath(index));
    std::error_code ec;
    return std::filesystem::exists(FilePath(index), ec);
}

void FileStorageBase::DestroySlot(int index) {
    // References handed out to the cached value end here.
    _values[index].reset();
    if (auto* writer = engine::SaveWriter::Current()) return writer->Remove(FilePath(index));
    std::error_code ec;
    std::filesystem::remove(FilePath(index), ec);
    // Removing a file that does not exist sets no error, so destroying a key that was never saved
    // logs nothing.
    if (ec) Log::Error(Str(FilePath(index), ": could not delete: ", ec.message()));
}

// parse may return false and still have filled the slot with the entries it could read. The file
// is then set aside like any damaged one, and the slot stays unsaved so that the next Save writes
// a fresh file.
void FileStorageBase::ReadSlot(
    int index, const std::function<bool(const std::string& text, std::string& error)>& parse) {
    const std::string path = FilePath(index);
    if (!FileExists(index)) return;
    std::string text, error;
    auto* writer = engine::SaveWriter::Current();
    bool read =
        writer ? writer->Read(path, text) : engine::ReadFile(path, text, engine::AtomicFile::kMaxSaveSize);
    if (!read)
        error = path + ": not a save file the game wrote (too large, or not a regular file)";
    else if (parse(text, error))
        return;
    // Kept aside before any save writes over it, so a damaged record can still be looked at or mended.
    std::error_code ec;
    // An earlier .bad file of the same key is replaced. If the rename fails, the message leaves
    // out the kept copy.
    std::filesystem::rename(path, path + ".bad", ec);
    Log::Error(Str(
        error,
        ec ? " (the saved value is damaged"
           : " (the saved value is damaged and kept as " + GetIndexName(index) + ".bad",
        _values[index] ? "; its readable entries are kept)" : "; using the default until it is set again)"));
}

}  // namespace game
