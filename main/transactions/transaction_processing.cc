#include "main/transactions/transaction_processing.h"

#include "main/transactions/rating.h"
#include "master/member_order.h"
#include "master/member_record.h"

namespace zrk {

namespace {

bool Has(const BatchState& batch, uint16_t flag) {
  return (batch.flags & flag) != 0;
}

char StatusMark(const BatchState& batch, uint16_t new_flag,
                uint16_t returning_flag) {
  if (Has(batch, new_flag)) return 'N';
  if (Has(batch, returning_flag)) return 'R';
  return '-';
}

bool HasRating(const LineRecord& record) { return record.rating >= 0; }

// A line with a rating sets up a member, who needs an ID and a name to be
// loaded from the next Master.
bool RefusedSetUp(const LineRecord& record, BatchState& batch) {
  if (!HasRating(record)) return false;
  if (record.id.empty()) {
    batch.batch_error = "No ID for player set-up";
  } else if (record.name.empty()) {
    batch.batch_error = "No name for player set-up";
  }
  return !batch.batch_error.empty();
}

// A game that stays in progress goes into the next GIP file, which must
// load again next month.
bool RefusedGameStart(const LineRecord& record, BatchState& batch) {
  if (HasGipFileForm(record.id)) return false;
  batch.batch_error =
      "Game start ID " + record.id + " lacks the comma the GIP file needs";
  return true;
}

// The refusals that come before anything of the transaction takes effect,
// so that a refused transaction sets nobody up and starts no game, in this
// order: a pair whose two lines name the same member; a set-up that the
// next Master could not load, line 1 before line 2; a correspondence game
// staying in progress with an ID that the next GIP file could not carry,
// line 1 before line 2.
bool RefusedBeforeEffect(const RunState& run, BatchState& batch) {
  bool pair = Has(batch, kHasSecondLine);
  GipEntry key;
  if (pair && !BuildGameKey(run, batch, &key)) return true;
  if (RefusedSetUp(batch.first_line, batch)) return true;
  if (pair && RefusedSetUp(batch.second_line, batch)) return true;
  if (!pair || Has(batch, kOverTheBoard) || batch.result_code != 0) {
    return false;
  }
  return RefusedGameStart(batch.first_line, batch) ||
         RefusedGameStart(batch.second_line, batch);
}

// A game start enters the GIP table; its two members have played this
// period.
bool StartGame(RunTables& t, std::string* stop) {
  GipEntry key;
  if (!BuildGameKey(t.run, t.batch, &key)) return false;
  if (t.gips.size() >= static_cast<size_t>(kMaxGips)) {
    *stop = "The GIP table is full (" + std::to_string(kMaxGips) +
            " games in progress): no room for the game " + key.first_id +
            " - " + key.second_id;
    return false;
  }
  for (const std::string* id : {&key.first_id, &key.second_id}) {
    int position = 0;
    if (!FindMember(t.members, t.run, *id, &position)) {
      t.batch.batch_error = "New GIP ID(s) not on master";
      return false;
    }
    t.members.At(position).last_date = t.run.input_period;
  }
  return AddGipEntry(key, t.gips);
}

bool CompleteGame(RunTables& t, std::string* stop) {
  const BatchState& batch = t.batch;
  bool otb = Has(batch, kOverTheBoard);
  GipEntry key;
  if (!otb && !BuildGameKey(t.run, t.batch, &key)) return false;
  if (t.games.has_value() &&
      t.games->size() >= static_cast<size_t>(kMaxRatedGames)) {
    *stop = "The transaction table is full (" + std::to_string(kMaxRatedGames) +
            " rated games): the game " + batch.first_line.id + " - " +
            batch.second_line.id + " cannot be rated";
    return false;
  }
  int first = 0;
  int second = 0;
  if (!FindMember(t.members, t.run, batch.first_line.id, &first)) {
    t.batch.batch_error =
        "Player in completed game not on Master. ID:" + batch.first_line.id;
    return false;
  }
  if (!FindMember(t.members, t.run, batch.second_line.id, &second)) {
    t.batch.batch_error =
        "Player in completed game not on Master. ID:" + batch.second_line.id;
    return false;
  }
  if (!otb) {
    int found = FindGipEntry(key, t.gips, t.run);
    if (found == 0) {
      t.batch.batch_error = "No report of game started for " +
                            batch.first_line.id + " - " + batch.second_line.id;
      return false;
    }
    t.gips[static_cast<size_t>(found - 1)].completed = true;
  }
  return RateGame(first, second, t.run, batch, t.members, t.games);
}

}  // namespace

bool SetUpMember(RunTables& t, const LineRecord& record, char status,
                 std::string* stop) {
  int position = 0;
  if (FindMember(t.members, t.run, record.id, &position)) {
    t.batch.batch_error = "ID: " + record.id + " has already been set up";
    return false;
  }
  if (t.members.Count() >= kMaxMembers) {
    *stop = "The member table is full (" + std::to_string(kMaxMembers) +
            " members): " + record.id + " cannot be set up";
    return false;
  }
  Member member;
  member.id = record.id;
  member.name = record.name;
  member.rating = record.rating;
  member.games = record.games;
  member.provisional_sum = record.provisional_sum;
  member.record_number = static_cast<int16_t>(t.members.Count() + 1);
  if (member.rating != 0 && member.games <= 0) {
    // A rating without earlier games: established at that rating.
    member.provisional = false;
    member.rating_at_load = member.rating;
    member.peak = PeakLetter('-', member.rating);
  } else {
    member.provisional = true;
    member.peak = ' ';
    if (member.games > 0) member.rating_at_load = member.rating;
  }
  member.active = true;
  member.start_date = t.run.input_period;
  member.last_date = t.run.input_period;
  member.status = status;
  t.members.members.push_back(std::move(member));
  return true;
}

bool ProcessTransaction(RunTables& t, std::string* stop) {
  BatchState& batch = t.batch;
  batch.batch_error.clear();
  bool pair = Has(batch, kHasSecondLine);
  bool otb = Has(batch, kOverTheBoard);
  if (!pair && otb) {
    batch.batch_error = "OTB (O) reports must include two lines";
    return true;
  }
  if (RefusedBeforeEffect(t.run, batch)) return true;
  bool ok = true;
  if (HasRating(batch.first_line)) {
    ok = SetUpMember(t, batch.first_line,
                     StatusMark(batch, kFirstNew, kFirstReturning), stop);
  }
  if (ok && pair && HasRating(batch.second_line)) {
    ok = SetUpMember(t, batch.second_line,
                     StatusMark(batch, kSecondNew, kSecondReturning), stop);
  }
  bool sets_up = HasRating(batch.first_line) || HasRating(batch.second_line);
  if (ok && pair && !otb && (batch.result_code == 0 || sets_up)) {
    ok = StartGame(t, stop);
  }
  if (ok && pair && batch.result_code != 0) ok = CompleteGame(t, stop);
  return stop->empty();
}

}  // namespace zrk
