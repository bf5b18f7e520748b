/*
 * Holds the fixed table of the 76 objectives and the points each type earns per score tick.
 * ObjectivePlaces hands out a read-only view of that table, and a place's Points looks only at its
 * type, so the map and home fields do not change what it is worth.
 */
#include "ObjectiveLayout.h"

#include <array>

namespace velmora::replay {

namespace {

// One code set serves both maps and teams, so a borderland's map code is the same as its home
// team's code; C appears only as a map code here, never as a home.
constexpr int G = 1, B = 2, R = 3, C = 4; // maps and teams share the colours
constexpr int Camp = 1, Tower = 2, Keep = 3, Castle = 4;

// The centre is split into the three teams' thirds; borderland objectives
// start with the borderland's team, ruins with nobody.
constexpr std::array<CObjectivePlace, 76> kPlaces{{
    {1, C, Keep, R},   {2, C, Keep, B},   {3, C, Keep, G},   {4, C, Camp, G},   {5, C, Camp, R},
    {6, C, Camp, R},   {7, C, Camp, B},   {8, C, Camp, B},   {9, C, Castle, 0}, {10, C, Camp, G},
    {11, C, Tower, G}, {12, C, Tower, G}, {13, C, Tower, G}, {14, C, Tower, G}, {15, C, Tower, B},
    {16, C, Tower, B}, {17, C, Tower, R}, {18, C, Tower, R}, {19, C, Tower, R}, {20, C, Tower, R},
    {21, C, Tower, B}, {22, C, Tower, B}, {23, B, Keep, B},  {24, B, Camp, B},  {25, B, Tower, B},
    {26, B, Tower, B}, {27, B, Keep, B},  {28, B, Tower, B}, {29, B, Camp, B},  {30, B, Tower, B},
    {31, B, Keep, B},  {32, R, Keep, R},  {33, R, Keep, R},  {34, R, Camp, R},  {35, R, Tower, R},
    {36, R, Tower, R}, {37, R, Keep, R},  {38, R, Tower, R}, {39, R, Camp, R},  {40, R, Tower, R},
    {41, G, Keep, G},  {42, G, Tower, G}, {43, G, Camp, G},  {44, G, Keep, G},  {45, G, Tower, G},
    {46, G, Keep, G},  {47, G, Tower, G}, {48, G, Camp, G},  {49, G, Camp, G},  {50, R, Camp, R},
    {51, R, Camp, R},  {52, R, Camp, R},  {53, R, Camp, R},  {54, G, Camp, G},  {55, G, Camp, G},
    {56, G, Camp, G},  {57, G, Tower, G}, {58, B, Camp, B},  {59, B, Camp, B},  {60, B, Camp, B},
    {61, B, Camp, B},  {62, R, 5, 0},     {63, R, 6, 0},     {64, R, 7, 0},     {65, R, 8, 0},
    {66, R, 9, 0},     {67, B, 9, 0},     {68, B, 8, 0},     {69, B, 7, 0},     {70, B, 6, 0},
    {71, B, 5, 0},     {72, G, 9, 0},     {73, G, 8, 0},     {74, G, 7, 0},     {75, G, 6, 0},
    {76, G, 5, 0},
}};

} // namespace

// Camps earn 5, towers 10, keeps 25 and the castle 35 per tick. Ruins (types 5..9) and any other
// type fall to the default and earn 0, so holding a ruin adds nothing through this table.
int CObjectivePlace::Points() const {
    switch (type) {
    case 1:
        return 5;
    case 2:
        return 10;
    case 3:
        return 25;
    case 4:
        return 35;
    default:
        return 0;
    }
}

// The view covers the constexpr table directly. Because the table is listed in id order from 1,
// entry i has id i + 1.
std::span<const CObjectivePlace> ObjectivePlaces() {
    return kPlaces;
}

} // namespace velmora::replay
