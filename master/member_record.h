// Member IDs in canonical form and the member-name routines.
#ifndef ZRK_MASTER_MEMBER_RECORD_H_
#define ZRK_MASTER_MEMBER_RECORD_H_

#include <string>
#include <string_view>

namespace zrk {

// Puts an ID into canonical form: a numeric ID's separator (a comma, or an
// upper-case letter between two digits) stands in position 7, with blanks in
// front; an ID beginning with a character other than a blank or a digit
// stays; an ID without separator loses its leading blanks. Trailing blanks
// go. Blanks put in front never take it past 11 characters; an ID that was
// longer to begin with is cut to 11 by its caller (the Master's ID is read
// from 12 columns).
void AlignId(std::string& id);
std::string AlignedId(std::string_view id);
// The ID that a file's ID columns hold (the Master and the GIP file read 12
// columns for an ID of 11): aligned, then cut to 11 characters without a
// blank left at the end, as in every canonical ID, so that transactions find
// the member and the file written next gives the same ID back.
std::string IdFromColumns(std::string_view columns);
// Position (2 or more) of the first upper-case letter between two digits, or
// 0.
int SeparatorPos(std::string_view id);
// Cuts the name at its first " [".
void NameWithoutId2(std::string& name);
std::string NameWithoutId2Copy(std::string_view name);
// The same as a view into |name|.
std::string_view NameWithoutId2View(std::string_view name);
// A name of at most |width| characters for report columns. With
// |cut_at_parenthesis| false the cut at an opening parenthesis is left out
// (report part 2).
std::string ShortName(std::string_view name, int width,
                      bool cut_at_parenthesis = true);
// The same as a view into |name|: the short name is always a front part of
// the name.
std::string_view ShortNameView(std::string_view name, int width,
                               bool cut_at_parenthesis = true);
// The rating a published list shows: a rating of 0 shows as 1500.
inline int ShownRating(int rating) { return rating == 0 ? 1500 : rating; }
// The ID as the published list shows it: a letter separator between two
// digits in position 7 shows as a comma (123456A789 gives 123456,789).
std::string ListedId(std::string_view id);
// The peak letter of |rating| over the |current| one: it only ever rises.
char PeakLetter(char current, int rating);

}  // namespace zrk

#endif  // ZRK_MASTER_MEMBER_RECORD_H_
