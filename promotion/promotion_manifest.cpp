/*
 * Cuts the manifest text into records and a record into fields without judging them; callers
 * compare the field count to find malformed ones.
 */
#include "promotion/promotion_manifest.h"

namespace PromotionManifest {

RecordList Records(const std::string& text, bool keepEmpty) {
  RecordList list;
  // The <= lets a text ending in a line feed yield a last empty record when empties are kept:
  // "a\n" gives "a" and "".
  for (size_t from = 0; from <= text.size();) {
    // A run of empty records is passed over in one step: a manifest may be all of them.
    if (!keepEmpty && (from = text.find_first_not_of('\n', from)) == std::string::npos) break;
    // Tested only once another record is known to start, so exactly 64 records leave more false.
    if (list.records.size() == kMaxRecords) {
      list.more = true;
      break;
    }
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    list.records.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return list;
}

std::vector<std::string> Fields(const std::string& record) {
  static const std::string separator = "<next>";
  std::vector<std::string> fields;
  size_t from = 0;
  // "a<next>b<next>c<next>d" gives a and b here and c below; d is dropped.
  for (size_t at;
       fields.size() + 1 < kFieldCount && (at = record.find(separator, from)) != std::string::npos;
       from = at + separator.size())
    fields.push_back(record.substr(from, at - from));
  const size_t end = record.find(separator, from);
  fields.push_back(record.substr(from, end == std::string::npos ? end : end - from));
  return fields;
}

}  // namespace PromotionManifest
