#pragma once

#include "core/messages/MessageCodes.h"

#include <string>
#include <string_view>

namespace velmora {

// Item data of a claims-list row besides an objective id (1..100, counting
// down): 0 countdown over, 998 ruin, 999 released claim.
inline constexpr int kClaimRowDone = 0;
inline constexpr int kClaimRowRuin = 998;
inline constexpr int kClaimRowReleased = 999;

// Claims-list rows kept before a new row is inserted.
inline constexpr int kClaimsRowLimit = 16;

// One new row of the claims list. Images are indexes into the icon strip.
struct CClaimsRow {
    std::u16string timeText;                  // column 0: "05:00", "RoP" or "Rel."
    int timeImage = strip::kProtectionMinute; // column 0 image: status
    int typeImage = strip::kBlank;            // column 1 image: objective icon
    int ownerImage = strip::kPreviousOwner;   // column 2 image: previous owner + team code
    int claimerImage = strip::kOwnerBall;     // column 3 image: new owner + team code
    std::u16string name;                      // column 4: objective name
    std::u16string tag;                       // column 5: guild tag
    int itemData = 0;                         // objective id, or 998 / 999
    int objectiveId = 0;                      // the objective the row is about (not shown)
};

// The claims list, newest row on top (row 0). Rows are addressed by their
// position; the countdown walks them from the top.
class IClaimsListView {
public:
    virtual ~IClaimsListView() = default;
    virtual int RowCount() const = 0;
    virtual void InsertRowAtTop(const CClaimsRow& row) = 0;
    virtual void DeleteLastRow() = 0;
    virtual void DeleteAllRows() = 0;

    virtual int RowItemData(int row) const = 0;
    virtual void SetRowItemData(int row, int itemData) = 0;
    // Column 0: the countdown text and status image.
    virtual std::u16string RowTimeText(int row) const = 0;
    virtual int RowTimeImage(int row) const = 0;
    virtual void SetRowTime(int row, std::u16string_view text, int image) = 0;
    // Columns 2 and 3: the previous owner's and the new owner's team icons.
    virtual int RowOwnerImage(int row) const = 0;
    virtual int RowClaimerImage(int row) const = 0;

    // Suspends (false) and resumes (true) repainting around a batch of updates.
    virtual void SetRedraw(bool on) = 0;
};

} // namespace velmora
