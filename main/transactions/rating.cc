/*
 * Rates one completed game and leaves the outcome in both members and, when the table exists, in a
 * new entry. RateGame copies each member's values into a Side, tests the 400-point rule, and picks
 * the calculation by which sides are provisional. The calculations change only the two Sides;
 * StoreValues then writes them back, and FillEntry copies the stored values into the entry.
 */
#include "main/transactions/rating.h"

#include <cmath>
#include <cstdlib>

#include "common/fatal.h"
#include "master/member_record.h"

namespace zrk {

namespace {

constexpr int kMaxDifference = 350;
constexpr int kFourHundred = 400;
constexpr int kFirstRating = 1500;
constexpr int kProvisionalGames = 20;

// Rating classes: the factor of the difference term in hundredths and the
// bonus of a win.
struct KClass {
  int percent;
  int bonus;
};

// A boundary belongs to the upper class: 2099 gives 4 percent and 16, 2100 gives 3 percent and 12.
KClass KClassOf(int rating) {
  if (rating < 2100) return {4, 16};
  if (rating < 2400) return {3, 12};
  return {2, 8};
}

// 16-bit sums wrap as the Master's counters do.
uint16_t AddToSum(uint16_t sum, int64_t value) {
  return static_cast<uint16_t>(static_cast<uint64_t>(sum) +
                               static_cast<uint64_t>(value));
}

// One player's values while a game is rated.
struct Side {
  Member* member;
  int score;
  int rating;
  int games;
  uint16_t sum;
  int net;
  bool provisional;
};

void TakeValues(Side& side, const RunState& run, GamePlayer* entry) {
  Member& m = *side.member;
  m.last_date = run.input_period;
  m.played = true;
  if (entry != nullptr) {
    entry->id = m.id;
    entry->name = m.name;
    // Taken before a provisional member's rating is recomputed below, so the entry shows the
    // stored value while the game uses the recomputed one.
    entry->old_rating = m.rating;
  }
  side.provisional = m.provisional;
  if (m.provisional) {
    m.rating = static_cast<int16_t>(
        ProvisionalRating(m.net_score, m.games, m.provisional_sum));
  }
  side.rating = m.rating;
  side.games = m.games;
  side.sum = m.provisional_sum;
  side.net = m.net_score;
}

void StoreValues(const Side& side) {
  Member& m = *side.member;
  m.rating = static_cast<int16_t>(side.rating);
  m.games = static_cast<int16_t>(side.games);
  // The status from before the game decides, so a twentieth game is still rated as provisional and
  // the member counts as established from the next one.
  if (side.provisional) {
    m.net_score = static_cast<int8_t>(side.net);
    m.provisional_sum = side.sum;
    if (m.games >= kProvisionalGames) m.provisional = false;
  } else {
    m.peak = PeakLetter(m.peak, m.rating);
  }
}

void FillEntry(const Member& m, GamePlayer& entry) {
  entry.new_rating = m.rating;
  entry.net = m.net_score;
  entry.rating_sum = m.provisional_sum;
  entry.provisional = m.provisional;
  entry.games = m.games;
}

// Both sums take the opponent's rating from before the game, so the ratings are replaced last.
// With two newcomers at 1500, the winner gets net 1, sum 1500, games 1 and so 1900, the loser
// 1100.
void RateBothProvisional(Side& p1, Side& p2, bool rule) {
  if (rule) {
    p1.sum = SumCorrection(p1.sum, p1.rating, p1.games, p1.score);
    p2.sum = SumCorrection(p2.sum, p2.rating, p2.games, p2.score);
  } else {
    p1.net += p1.score;
    p2.net += p2.score;
    p1.sum = AddToSum(p1.sum, p2.rating);
    p2.sum = AddToSum(p2.sum, p1.rating);
  }
  ++p1.games;
  ++p2.games;
  p1.rating = ProvisionalRating(p1.net, p1.games, p1.sum);
  p2.rating = ProvisionalRating(p2.net, p2.games, p2.sum);
}

// |p| provisional, |e| established.
void RateMixed(Side& p, Side& e, bool rule) {
  if (rule) {
    p.sum = SumCorrection(p.sum, p.rating, p.games, p.score);
    ++p.games;
    ++e.games;
    p.rating = ProvisionalRating(p.net, p.games, p.sum);
    e.rating += e.score == 1 ? 1 : -1;
    return;
  }
  p.net += p.score;
  p.sum = AddToSum(p.sum, e.rating);
  ++p.games;
  ++e.games;
  // Blend needs the opponent's rating from before this game but the games count after it, so this
  // stands between the increment and the new p.rating.
  e.rating = Blend(e.rating, p.rating, e.score, p.games);
  p.rating = ProvisionalRating(p.net, p.games, p.sum);
}

void RateBothEstablished(Side& p1, Side& p2) {
  ++p1.games;
  ++p2.games;
  if (p1.score == 1) {
    EstablishedStep(p1.rating, p2.rating, false);
  } else {
    EstablishedStep(p2.rating, p1.rating, p1.score == 0);
  }
}

}  // namespace

int64_t RoundHalfEven(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  // Integer division truncates toward zero: -150 / 100 gives -1 and -50, moved here to -2 and 50,
  // a tie that stays at the even -2.
  if (r < 0) {  // floor division
    --q;
    r += den;
  }
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return q;
}

int64_t RoundHalfEven(long double value) {
  long double low = std::floor(value);
  long double diff = value - low;
  int64_t q = static_cast<int64_t>(low);
  if (diff > 0.5L || (diff == 0.5L && q % 2 != 0)) ++q;
  return q;
}

int ProvisionalRating(int net, int games, uint16_t sum) {
  if (games <= 0) return kFirstRating;
  long double n = games;
  long double x = static_cast<long double>(net) / n;
  x = x * 400;
  x = x + static_cast<long double>(sum) / n;
  return static_cast<int>(RoundHalfEven(x));
}

void EstablishedStep(int& a, int& b, bool draw) {
  int d = std::abs(a - b);
  // The cap holds the difference term to 14, 10 or 7, below the win bonus of 16, 12 or 8, so a
  // winner gains even against a much weaker player.
  if (d > kMaxDifference) d = kMaxDifference;
  KClass ka = KClassOf(a);
  KClass kb = KClassOf(b);
  // d is at most 350 and a percent at most 4: the products fit an int.
  // NOLINTBEGIN(bugprone-implicit-widening-of-multiplication-result)
  int ga = static_cast<int>(RoundHalfEven(d * ka.percent, 100));
  int gb = static_cast<int>(RoundHalfEven(d * kb.percent, 100));
  // NOLINTEND(bugprone-implicit-widening-of-multiplication-result)
  int ba = draw ? 0 : ka.bonus;
  int bb = draw ? 0 : kb.bonus;
  // The difference term lifts the lower side and lowers the higher one. When 1600 beats 1800, both
  // terms are 8: 1600 + 8 + 16 = 1624 and 1800 - 8 - 16 = 1776.
  if (a > b) {
    ga = -ga;
  } else {
    gb = -gb;
  }
  a = a + ga + ba;
  b = b + gb - bb;
}

int Blend(int rating, int opponent, int score, int opponent_games) {
  int delta;
  if (score == 1) {
    int a = rating, b = opponent;
    EstablishedStep(a, b, false);
    delta = a - rating;
  } else {
    int a = opponent, b = rating;
    EstablishedStep(a, b, score == 0);
    delta = b - rating;
  }
  int64_t n1 = opponent_games - 1;
  if (n1 < 0) throw FatalError("LOGIC 3279");
  // w = (n - 1)^2 / 20 is a multiple of 0.05: with m = (n - 1)^2,
  // (2s(20 - w) + delta w) / 20 = (2s(400 - m) + delta m) / 400 exactly.
  int64_t m = n1 * n1;
  // The score is 1, 0 or -1: 2 * score fits an int.
  // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result)
  int64_t num = 2 * score * (400 - m) + static_cast<int64_t>(delta) * m;
  // The step weighs more as the opponent's earlier games grow. For a win at 1600 each, delta is
  // 16: 10 earlier games give (600 + 1600) / 400 = 5.5, rounded to 6; none give 2.
  return rating + static_cast<int>(RoundHalfEven(num, 400));
}

uint16_t SumCorrection(uint16_t sum, int rating, int games, int score) {
  long double x = 1;
  // A zero sum cannot be a divisor, so x stays 1. With sum 6000, 4 games, rating 1500 and a win, x
  // is about 5.003 and the new sum 7505, or 1501 over 5 games.
  if (sum > 0) {
    x = (static_cast<long double>(games) / sum + 1) * (games + 1);
  }
  if (score == -1) {
    x = -x;
  } else if (score != 1) {
    throw FatalError("LOGIC 8421");
  }
  return AddToSum(sum, static_cast<int64_t>(rating) + RoundHalfEven(x));
}

bool FourHundredRuleApplies(int rating1, int rating2, int score1, int score2) {
  if (score1 == 0) return false;
  if (std::abs(rating1 - rating2) < kFourHundred) return false;
  return (score1 == 1 && rating1 > rating2) ||
         (score2 == 1 && rating2 > rating1);
}

bool RateGame(int first, int second, const RunState& run,
              const BatchState& batch, MemberTable& members,
              OptionalTransactionTable& games) {
  RatedGame* entry = nullptr;
  if (games.has_value()) {
    // Tested before the entry is added and any counter changes, so a refusal leaves everything as
    // it was.
    if (games->size() >= static_cast<size_t>(kMaxRatedGames)) return false;
    entry = &games->emplace_back();
    entry->result = batch.result_code;
    entry->section = batch.section_code;
    entry->forfeit = batch.forfeit;
  }
  Side p1{&members.At(first), 0, 0, 0, 0, 0, false};
  Side p2{&members.At(second), 0, 0, 0, 0, 0, false};
  switch (batch.result_code) {
    case 1:
      p1.score = 1;
      p2.score = -1;
      ++p1.member->wins;
      ++p2.member->losses;
      break;
    case 2:
      ++p1.member->draws;
      ++p2.member->draws;
      break;
    // Any code but 1 and 2 lands here as a win for the second player, so a game without a result
    // must not be passed in.
    default:
      p1.score = -1;
      p2.score = 1;
      ++p1.member->losses;
      ++p2.member->wins;
      break;
  }
  TakeValues(p1, run, entry ? &entry->first : nullptr);
  TakeValues(p2, run, entry ? &entry->second : nullptr);

  bool rule = FourHundredRuleApplies(p1.rating, p2.rating, p1.score, p2.score);
  if (p1.provisional && p2.provisional) {
    RateBothProvisional(p1, p2, rule);
  } else if (p1.provisional) {
    RateMixed(p1, p2, rule);
  } else if (p2.provisional) {
    RateMixed(p2, p1, rule);
  } else {
    RateBothEstablished(p1, p2);
  }
  StoreValues(p1);
  StoreValues(p2);
  if (entry != nullptr) {
    FillEntry(*p1.member, entry->first);
    FillEntry(*p2.member, entry->second);
  }
  return true;
}

}  // namespace zrk
