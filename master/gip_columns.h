// The columns of a GIP file line, 1-based and inclusive: one line per game
// in progress, loaded at the start of a run and written for the next period
// by a final run.
//
//   1-11   first ID (read from 1-12)    25     first colour
//   13-23  second ID (read from 13-24)  27     second colour
//   29-31  section code (read to 32)    33-36  start period
//   38-45  first member's name, 8 characters
//   47-54  second member's name, 8 characters (the names serve the reader)
#ifndef ZRK_MASTER_GIP_COLUMNS_H_
#define ZRK_MASTER_GIP_COLUMNS_H_

namespace zrk::gip_columns {

inline constexpr int kLineLength = 95;
inline constexpr int kFirstIdColumn = 1, kFirstIdReadLast = 12;
inline constexpr int kSecondIdColumn = 13, kSecondIdReadLast = 24;
inline constexpr int kIdWidth = 11;
inline constexpr int kFirstColourColumn = 25;
inline constexpr int kSecondColourColumn = 27;
inline constexpr int kSectionColumn = 29, kSectionReadLast = 32;
inline constexpr int kSectionWidth = 3;
inline constexpr int kStartColumn = 33, kStartLast = 36;
inline constexpr int kStartWidth = kStartLast - kStartColumn + 1;
inline constexpr int kFirstNameColumn = 38, kSecondNameColumn = 47;
inline constexpr int kNameWidth = 8;

}  // namespace zrk::gip_columns

#endif  // ZRK_MASTER_GIP_COLUMNS_H_
