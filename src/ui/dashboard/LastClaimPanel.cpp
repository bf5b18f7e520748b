/*
 * Shows the last claim in four controls the placer puts on the window: an emblem picture and three
 * plain-text labels for the guild name, the tag and the claimed objective. The panel keeps the
 * whole texts itself. SetTexts, and through it ShowClaim and ClearClaim, only stores them;
 * ShowTexts then fits them into the labels with translated tooltips. SetUp follows construction:
 * it empties the labels and sets the tag's face.
 */
#include "ui/dashboard/LastClaimPanel.h"

#include "ui/PictureCtrl.h"
#include "ui/QtText.h"
#include "ui/TextFit.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/Fonts.h"

#include <QLabel>

#include <filesystem>

namespace velmora {

CLastClaimPanel::CLastClaimPanel(CControlPlacer& placer, QObject* parent)
    : QObject(parent), placer_(placer) {
    QWidget* window = &placer.Window();
    picture_ = placer.Place(new CPictureCtrl(window), ctl::kEmblemPicture, 400, 230, 65, 61);
    auto* guildName =
        placer.Place(new QLabel("Name", window), ctl::kGuildNameField, 400, 293, 65, 24);
    // Only the name label wraps, top-aligned, within its 24 pixels of height; the tag and
    // objective labels stay one line of 10.
    guildName->setWordWrap(true);
    guildName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer.Place(new QLabel("Tag", window), ctl::kGuildTagField, 466, 294, 35, 10);
    placer.Place(new QLabel("Claimed", window), ctl::kClaimedObjectiveField, 400, 318, 101, 10);
    // Guild names and tags come from the web: plain text, never markup.
    for (int id : {ctl::kGuildNameField, ctl::kGuildTagField, ctl::kClaimedObjectiveField}) {
        static_cast<QLabel*>(placer.Control(id))->setTextFormat(Qt::PlainText);
    }
}

void CLastClaimPanel::SetUp() {
    for (int id : {ctl::kGuildNameField, ctl::kGuildTagField, ctl::kClaimedObjectiveField}) {
        static_cast<QLabel*>(placer_.Control(id))->clear();
    }
    placer_.Control(ctl::kGuildTagField)->setFont(SemiBoldFont(placer_.Window().font()));
    ShowToolTips();
}

void CLastClaimPanel::ShowToolTips() {
    // Refitting the stored texts is what renews the tooltips, since CTextFit::Show takes the
    // tooltip words together with each text.
    ShowTexts();
}

void CLastClaimPanel::SetTexts(std::u16string_view guildTag, std::u16string_view guildName,
                               std::u16string_view objectiveName) {
    guildTag_ = ToQt(guildTag);
    guildName_ = ToQt(guildName);
    objectiveName_ = ToQt(objectiveName);
    ShowTexts();
}

// Long guild names and objective names in any language end cut with an
// ellipsis; the tooltip then holds the whole text.
void CLastClaimPanel::ShowTexts() {
    CTextFit::Show(Label(ctl::kGuildNameField), guildName_, tr("Guild Name"));
    CTextFit::Show(Label(ctl::kGuildTagField), guildTag_, tr("Guild Tag"));
    CTextFit::Show(Label(ctl::kClaimedObjectiveField), objectiveName_,
                   tr("Guild last claimed objective"));
}

QLabel& CLastClaimPanel::Label(int id) const {
    // Valid only for the three label ids placed in the constructor; any other id's control is not
    // a QLabel.
    return *static_cast<QLabel*>(placer_.Control(id));
}

void CLastClaimPanel::ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                                std::u16string_view objectiveName) {
    SetTexts(guildTag, guildName, objectiveName);
}

void CLastClaimPanel::ShowEmblem(const std::u16string& pngPath) {
    // Cleared first, so an empty path leaves no emblem rather than the previous guild's.
    picture_->ClearPicture();
    if (!pngPath.empty()) {
        picture_->LoadPicture(std::filesystem::path(pngPath));
    }
}

void CLastClaimPanel::ClearClaim() {
    SetTexts(u"", u"", u"");
    picture_->ClearPicture();
}

} // namespace velmora
