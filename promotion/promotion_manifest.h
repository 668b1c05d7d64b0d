#pragma once
#include <string>
#include <vector>

// The promotion manifest: records separated by a line feed alone (a carriage return
// before it stays in the record's last field), fields by the token "<next>". Each loader
// decides what an empty record means. A manifest comes from a server we do not control,
// so what one may cost is bounded: the records it may start downloads for, and the
// warnings it may write.
namespace PromotionManifest {
// Field 0 is the promoted app's identifier, 1 the image link, 2 the store link; later
// fields are ignored.
constexpr size_t kFieldCount = 3;
// A promotion shows a handful of apps; records past these are left out.
constexpr size_t kMaxRecords = 64;
// Malformed records each get a warning up to this many; one line counts the rest.
constexpr size_t kMaxWarnings = 5;

struct RecordList {
  std::vector<std::string> records;  // at most kMaxRecords
  bool more = false;                 // further records were left out
};
// The manifest's first records, empty ones included or skipped.
RecordList Records(const std::string& text, bool keepEmpty);
// The record's first kFieldCount fields (fewer when it has fewer), empty ones kept.
std::vector<std::string> Fields(const std::string& record);
}  // namespace PromotionManifest
