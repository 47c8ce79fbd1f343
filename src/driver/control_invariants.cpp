#include "driver/control_invariants.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

#include "store/control_record.h"
#include "store/line_store.h"
#include "store/list_file_table.h"

using namespace klova;

namespace driver {
namespace {

class Violations {
public:
    // Parts by value: a packed field cannot be bound to a reference.
    template <typename... Parts>
    void Add(Parts... parts) {
        std::ostringstream text;
        (text << ... << parts);
        found_.push_back(text.str());
    }
    template <typename... Parts>
    void Expect(bool holds, Parts... parts) {
        if (!holds) Add(parts...);
    }
    bool Any() const { return !found_.empty(); }
    std::vector<std::string> Take() { return std::move(found_); }

private:
    std::vector<std::string> found_;
};

// Copies of the file and of blocks, kept from one check to the next: a check
// runs after every action of a fuzzer's input.
struct ScratchSpace {
    std::string file;
    BlockRecord buffer;
    BlockRecord storedBlock;
};

ScratchSpace& Scratch() {
    static ScratchSpace scratch;
    return scratch;
}

// The list file's bytes from 0 to the end of what the store appended.
bool ReadListFile(ListFile& listFile, std::string* bytes) {
    bytes->resize(static_cast<std::size_t>(listFile.End()));
    std::size_t done = 0;
    while (done < bytes->size()) {
        long got = listFile.Read(static_cast<std::int64_t>(done), bytes->data() + done, bytes->size() - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

void CheckCommonFields(const ControlRecord& record, Violations& violations) {
    violations.Expect(record.MaxLineLength >= 20, "MaxLineLength ", record.MaxLineLength, " is below 20");
    violations.Expect(record.TabCount >= 0 && record.TabCount <= MAX_TAB_STOPS, "TabCount ", record.TabCount,
                      " is outside 0 to 20");
    violations.Expect(record.AnchorIndex >= 0, "AnchorIndex ", record.AnchorIndex, " is negative");
}

// The counters of the list, which must agree before anything is looked up by them.
void CheckCounters(const ControlRecord& record, Violations& violations) {
    const std::int64_t counted = std::int64_t{record.LastBlock} * LINES_PER_BLOCK + record.LastBlockFill;
    violations.Expect(record.ListCount == counted, "ListCount ", record.ListCount, " is not LastBlock ",
                      record.LastBlock, " x 5000 + LastBlockFill ", record.LastBlockFill);
    violations.Expect(record.LastBlockFill <= LINES_PER_BLOCK, "LastBlockFill ", record.LastBlockFill,
                      " is above 5000");
    violations.Expect(record.LastBlockFill != 0 || record.ListCount == 0, "LastBlockFill is 0 in a list of ",
                      record.ListCount, " lines");
    violations.Expect(record.LastBlock >= 0 && record.LastBlock < MAX_BLOCKS, "LastBlock ", record.LastBlock,
                      " is outside 0 to 999");
    // After a refused read the buffer holds no block (NO_BLOCK) until the next page-in.
    violations.Expect(
        record.CurrentBlock == NO_BLOCK || (record.CurrentBlock >= 0 && record.CurrentBlock <= record.LastBlock),
        "CurrentBlock ", record.CurrentBlock, " is outside 0 to LastBlock ", record.LastBlock);
}

// Every field of a block but its dirty flag, which the buffer and a stored copy may differ in.
bool SameLines(const BlockRecord& a, const BlockRecord& b) {
    return std::memcmp(a.LineOffset, b.LineOffset, sizeof a.LineOffset) == 0 &&
           std::memcmp(a.SelectedFlag, b.SelectedFlag, sizeof a.SelectedFlag) == 0 &&
           std::memcmp(a.ItemDataValue, b.ItemDataValue, sizeof a.ItemDataValue) == 0;
}

// The file reads: block 0, the texts of its lines, block 1, its texts, and so
// on; each line's offset points at its text, which ends with a line feed
// just before the next line's text (or block, or the end of the file).
class LayoutCheck {
public:
    LayoutCheck(const ControlRecord& record, const BlockRecord& buffer, const std::string& file,
                const SelectedTally& tally, Violations& violations, std::vector<std::string>* texts)
        : record_(record), buffer_(buffer), file_(file), tally_(tally), violations_(violations), texts_(texts) {}

    void Run() {
        std::int64_t position = 0;
        for (LONG k = 0; k <= record_.LastBlock && !violations_.Any(); ++k) position = CheckBlock(k, position);
        if (violations_.Any()) return;
        violations_.Expect(position == static_cast<std::int64_t>(file_.size()), "the list file's texts end at ",
                           position, " but the store appends at ", file_.size());
    }

private:
    // Checks block k, which must start at position; answers where the next block starts.
    std::int64_t CheckBlock(LONG k, std::int64_t position) {
        const LONG stored = record_.BlockPos[k];
        if (stored != position) {
            violations_.Add("BlockPos[", k, "] is ", stored, ", not ", position);
            return position;
        }
        if (stored < 0 || std::int64_t{stored} + BLOCK_BYTES > static_cast<std::int64_t>(file_.size())) {
            violations_.Add("block ", k, " at ", stored, " lies outside the list file of ", file_.size(), " bytes");
            return position;
        }
        BlockRecord& copy = Scratch().storedBlock;
        std::memcpy(&copy, file_.data() + stored, BLOCK_BYTES);
        const bool current = k == record_.CurrentBlock;
        if (current && buffer_.BlockDirty == 0) {
            violations_.Expect(SameLines(buffer_, copy), "block ", k,
                               " differs from its stored copy but is not marked dirty: a change would be lost");
        }
        const BlockRecord& block = current ? buffer_ : copy;
        const LONG fill = k < record_.LastBlock ? LINES_PER_BLOCK : LONG{record_.LastBlockFill};
        const std::int64_t blockEnd =
            k < record_.LastBlock ? record_.BlockPos[k + 1] : static_cast<std::int64_t>(file_.size());
        std::int64_t text = std::int64_t{stored} + BLOCK_BYTES;
        for (LONG s = 0; s < fill; ++s) {
            if (block.LineOffset[s] != text) {
                violations_.Add("line ", k * LINES_PER_BLOCK + s, " has LineOffset ", block.LineOffset[s],
                                ", its text starts at ", text);
                return text;
            }
            const std::int64_t next = s + 1 < fill ? std::int64_t{block.LineOffset[s + 1]} : blockEnd;
            if (!CheckText(k * LINES_PER_BLOCK + s, text, next)) return text;
            text = next;
        }
        for (LONG s = fill; s < LINES_PER_BLOCK; ++s) {
            if (block.LineOffset[s] != 0) {
                violations_.Add("slot ", s, " of block ", k, " holds no line but LineOffset ", block.LineOffset[s]);
                return text;
            }
        }
        for (LONG s = 0; s < LINES_PER_BLOCK; ++s) {
            if (block.SelectedFlag[s] > 1) {
                violations_.Add("line ", k * LINES_PER_BLOCK + s, " has SelectedFlag ", block.SelectedFlag[s]);
                return text;
            }
        }
        // A dirty buffer's stored copy may be torn by a refused write; it is written again.
        if (!current || buffer_.BlockDirty == 0) CheckTally(k, copy, fill);
        return text;
    }

    // What the store noted of a stored copy's flags is what it holds.
    void CheckTally(LONG k, const BlockRecord& copy, LONG fill) {
        const LONG selected = SelectedIn(copy, fill);
        violations_.Expect(tally_.LinesOf(k) == selected, "block ", k, " is noted with ", tally_.LinesOf(k),
                           " selected lines, its stored copy has ", selected);
        const bool anySet = std::any_of(copy.SelectedFlag, copy.SelectedFlag + LINES_PER_BLOCK,
                                        [](WORD flag) { return flag != 0; });
        violations_.Expect(tally_.AnySet(k) || !anySet, "block ", k,
                           " is noted with no flag set, its stored copy has some");
    }

    // The text of a line from start to just before end: its bytes, no zero, then one line feed.
    bool CheckText(LONG line, std::int64_t start, std::int64_t end) {
        if (end <= start || end > static_cast<std::int64_t>(file_.size())) {
            violations_.Add("line ", line, " runs from ", start, " to ", end, " in a list file of ", file_.size(),
                            " bytes");
            return false;
        }
        const std::int64_t length = end - start - 1;
        if (file_[static_cast<std::size_t>(end - 1)] != '\n') {
            violations_.Add("line ", line, " does not end with a line feed");
        } else if (length > record_.MaxLineLength) {
            violations_.Add("line ", line, " is ", length, " bytes long, MaxLineLength only ", record_.MaxLineLength);
        } else if (std::memchr(file_.data() + start, '\0', static_cast<std::size_t>(length)) != nullptr) {
            violations_.Add("line ", line, " holds a zero byte");
        } else {
            if (texts_ != nullptr) texts_->emplace_back(file_.data() + start, static_cast<std::size_t>(length));
            return true;
        }
        return false;
    }

    const ControlRecord& record_;
    const BlockRecord& buffer_;
    const std::string& file_;
    const SelectedTally& tally_;
    Violations& violations_;
    std::vector<std::string>* texts_;
};

void CheckStore(const ControlRecord& record, ListFile& listFile, Violations& violations,
                std::vector<std::string>* texts) {
    violations.Expect(record.FileHandle >= 0, "FileHandle ", record.FileHandle, " is negative with a store open");
    // Reading writes out what the store has buffered first.
    std::string& file = Scratch().file;
    if (!ReadListFile(listFile, &file)) {
        violations.Add("the list file cannot be read");
        return;
    }
    struct stat status {};
    if (::stat(record.TempFileName, &status) != 0) {
        violations.Add("the list file ", record.TempFileName, " is missing");
        return;
    }
    violations.Expect(status.st_size >= listFile.End(), "the list file holds ", status.st_size,
                      " bytes, fewer than the ", listFile.End(), " the store appended");
    BlockRecord& buffer = Scratch().buffer;
    const HGLOBAL handle = record.BlockBuffer;
    std::memcpy(&buffer, GlobalLock(handle), BLOCK_BYTES);
    GlobalUnlock(handle);
    LayoutCheck(record, buffer, file, listFile.Selected(), violations, texts).Run();
}

}  // namespace

std::vector<std::string> ControlInvariantViolations(HCTL control, std::vector<std::string>* texts) {
    Violations violations;
    if (texts != nullptr) texts->clear();
    const ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr) {
        violations.Add("the control has no record");
        return violations.Take();
    }
    // A copy: reading the file and locking the buffer may move host memory.
    auto copy = std::make_unique<ControlRecord>(*record);
    CheckCommonFields(*copy, violations);
    CheckCounters(*copy, violations);
    ListFile* listFile = ListFileOf(*copy);
    if (listFile == nullptr) {
        violations.Expect(copy->ListCount == 0, "a control without a store counts ", copy->ListCount, " lines");
    } else if (!violations.Any()) {
        CheckStore(*copy, *listFile, violations, texts);
    }
    return violations.Take();
}

}  // namespace driver
