// The rows of the save layout: a row added or moved by mistake overlaps another or leaves its file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "save/SaveLayout.h"

namespace {

int fileSize(SaveFile file) {
    switch (file) {
        case SaveFile::Data:
            return DataArchive::FILE_SIZE;
        case SaveFile::DataBis:
            return DataArchive::BIS_SIZE;
        case SaveFile::Game:
            return GameArchive::FILE_SIZE;
        case SaveFile::GameBis:
            return GameArchive::BIS_SIZE;
    }
    return 0;
}

// Each byte of each file, the row that holds it; a fault for a byte outside its file or held twice.
template <class Record, std::size_t N>
void claimBytes(const SavedField<Record> (&rows)[N], std::map<SaveFile, std::vector<std::string>>& owners) {
    for (const SavedField<Record>& f : rows) {
        std::vector<std::string>& bytes = owners[f.file];
        bytes.resize(static_cast<std::size_t>(fileSize(f.file)));
        const int end = f.offset + f.count * f.width;
        EXPECT_TRUE(f.offset >= 0 && end <= fileSize(f.file)) << f.name << " ends at " << end;
        for (int b = std::max(f.offset, 0); b < std::min(end, fileSize(f.file)); ++b) {
            std::string& owner = bytes[static_cast<std::size_t>(b)];
            EXPECT_TRUE(owner.empty()) << f.name << " and " << owner << " both hold byte " << b;
            owner = f.name;
        }
    }
}

}  // namespace

TEST(SaveLayoutTest, EveryFieldLiesInsideItsFileAndNoTwoShareAByte) {
    std::map<SaveFile, std::vector<std::string>> owners;
    claimBytes(kDataFields, owners);
    claimBytes(kGameFields, owners);
    EXPECT_EQ(owners.size(), 4u);
}
