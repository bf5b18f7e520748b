/*
 * Gives team-indexed access to a score record's red, blue and green fields. Pick turns a team code
 * into a pointer to the matching member, and Slot or Value reads through it. A scratch field
 * stands in for any code that is no team. Score texts are the decimal numbers.
 */
#include "core/model/WvWScore.h"

#include "core/model/Codes.h"
#include "core/text/TextOps.h"

namespace velmora {

namespace {
std::u16string NumberText(std::int32_t value) {
    return FromLatin1(std::to_string(value));
}
} // namespace

CWvWScore::Field CWvWScore::Pick(int team, Field red, Field blue, Field green) {
    switch (team) {
    case kTeamGreen:
        return green;
    case kTeamBlue:
        return blue;
    case kTeamRed:
        return red;
    default:
        // With no team code the result is null, which Slot turns into the scratch slot and Value
        // into 0.
        return nullptr;
    }
}

std::int32_t& CWvWScore::Slot(Field field) {
    if (field) {
        return this->*field;
    }
    // The scratch slot is zeroed on each call, so a read through an unknown team always starts at
    // 0 and earlier writes to it never show.
    scratch_ = 0;
    return scratch_;
}

std::u16string CWvWScore::RedScoreText() const {
    return NumberText(redScore);
}
std::u16string CWvWScore::BlueScoreText() const {
    return NumberText(blueScore);
}
std::u16string CWvWScore::GreenScoreText() const {
    return NumberText(greenScore);
}

std::int32_t& CWvWScore::Score(int team) {
    // For example, Score(2) is blueScore, while Score(0) is the scratch slot.
    return Slot(Pick(team, &CWvWScore::redScore, &CWvWScore::blueScore, &CWvWScore::greenScore));
}
std::int32_t CWvWScore::Score(int team) const {
    return Value(Pick(team, &CWvWScore::redScore, &CWvWScore::blueScore, &CWvWScore::greenScore));
}
std::int32_t& CWvWScore::TickPpt(int team) {
    return Slot(
        Pick(team, &CWvWScore::redTickPpt, &CWvWScore::blueTickPpt, &CWvWScore::greenTickPpt));
}
std::int32_t& CWvWScore::KillPoints(int team) {
    return Slot(Pick(team, &CWvWScore::redKillPoints, &CWvWScore::blueKillPoints,
                     &CWvWScore::greenKillPoints));
}
std::int32_t CWvWScore::KillPoints(int team) const {
    return Value(Pick(team, &CWvWScore::redKillPoints, &CWvWScore::blueKillPoints,
                      &CWvWScore::greenKillPoints));
}
std::int32_t& CWvWScore::Ppt(int team) {
    return Slot(Pick(team, &CWvWScore::redPpt, &CWvWScore::bluePpt, &CWvWScore::greenPpt));
}
std::int32_t CWvWScore::Ppt(int team) const {
    return Value(Pick(team, &CWvWScore::redPpt, &CWvWScore::bluePpt, &CWvWScore::greenPpt));
}
std::int32_t& CWvWScore::Ruins(int team) {
    return Slot(Pick(team, &CWvWScore::redRuins, &CWvWScore::blueRuins, &CWvWScore::greenRuins));
}

} // namespace velmora
