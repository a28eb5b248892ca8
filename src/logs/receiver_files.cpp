/*
 * Builds the file-dialog filter strings for each receiver variant's header file and long-log file,
 * as description and pattern pairs joined by '|' that end with an all-files entry.
 */
#include "logs/receiver_files.h"

namespace kestrin {

std::string HeaderFileFilter(ReceiverVariant variant) {
  switch (variant) {
    case ReceiverVariant::kDr111:
      return "DR111 Log Text Files|DR111Log.txt|All DR111Log Text Files|*DR111Log*.txt|"
             "All Files|*.*";
    case ReceiverVariant::kGr216:
      return "GR-216 Log Text Files|GR216Log.txt|All GR-216 Log Text Files|*GR216Log*.txt|"
             "All Files|*.*";
    // Dream breaks to the return after the switch, which also serves any value not named here.
    case ReceiverVariant::kDream:
      break;
  }
  return "DreamLog Text Files|DreamLog.txt|All DreamLog Text Files|*DreamLog*.txt|"
         "All Files|*.*";
}

std::string LongLogFileFilter(ReceiverVariant variant) {
  switch (variant) {
    // The first pattern is the exact file name, the second any .csv name containing it.
    case ReceiverVariant::kDr111:
      return "DR111 LogLong Files|DR111LogLong.csv|All DR111 LogLong Files|"
             "*DR111LogLong*.csv|All Files|*.*";
    case ReceiverVariant::kGr216:
      return "GR-216 LogLong Files|GR216LogLong.csv|All GR-216 LogLong Files|"
             "*GR216LogLong*.csv|All Files|*.*";
    case ReceiverVariant::kDream:
      break;
  }
  return "DreamLogLong Files|DreamLogLong.csv|All LogLong Files|*DreamLogLong*.csv|"
         "All Files|*.*";
}

}  // namespace kestrin
