// The columns of a Master line, 1-based and inclusive, for every program
// that reads or writes the file (ZRKPrep reads the ID and the name by these
// columns without loading the Master). Several fields are read from one
// column more than they are written in: the "ReadLast" column.
//
//   1-11   ID (read from 1-12)          29     provisional flag Y/N
//   13-16  rating (read to 17)          31-34  period of set-up (read to 35)
//   18     peak letter                  36-39  last period (read to 40)
//   20-23  games (read to 24)           41-85  name
//   25     status                       87-91  provisional rating sum
//   27     active flag Y/N                     (read to 92)
//                                       93-95  provisional net score
#ifndef ZRK_MASTER_MASTER_COLUMNS_H_
#define ZRK_MASTER_MASTER_COLUMNS_H_

namespace zrk::master_columns {

inline constexpr int kLineLength = 95;
// The last column a member that is not provisional needs.
inline constexpr int kShortestLine = 40;
inline constexpr int kIdFirst = 1, kIdLast = 11, kIdReadLast = 12;
inline constexpr int kIdWidth = kIdLast - kIdFirst + 1;
inline constexpr int kRatingColumn = 13, kRatingReadLast = 17;
inline constexpr int kPeakColumn = 18;
inline constexpr int kGamesColumn = 20, kGamesReadLast = 24;
inline constexpr int kStatusColumn = 25;
inline constexpr int kActiveColumn = 27;
inline constexpr int kProvisionalColumn = 29;
inline constexpr int kStartColumn = 31, kStartReadLast = 35;
inline constexpr int kLastColumn = 36, kLastReadLast = 40;
inline constexpr int kNameColumn = 41, kNameLast = 85;
inline constexpr int kNameWidth = kNameLast - kNameColumn + 1;
inline constexpr int kSumColumn = 87, kSumReadLast = 92, kSumWidth = 5;
inline constexpr int kNetColumn = 93, kNetLast = 95;
inline constexpr int kNetWidth = kNetLast - kNetColumn + 1;

}  // namespace zrk::master_columns

#endif  // ZRK_MASTER_MASTER_COLUMNS_H_
