/*
 * CRecordingViews implements every view interface of CDashboardViews in one object. It turns each
 * call into a CViewEvent made of a kind string, numbers and texts. Events are appended only while
 * record is true. The claims rows, objective cells and log state are updated regardless, so the
 * read-back methods answer as a real view would. Tests pick out events of one kind with OfKind.
 */
#include "support/RecordingViews.h"

namespace velmora {

namespace {
std::u16string Text(std::u16string_view text) {
    return std::u16string(text);
}
} // namespace

// All ten slots point at this object, so it must outlive every CDashboardViews it hands out.
CDashboardViews CRecordingViews::Views() {
    CDashboardViews views;
    views.objectives = this;
    views.claims = this;
    views.lastClaim = this;
    views.notifications = this;
    views.display = this;
    views.charts = this;
    views.fields = this;
    views.timers = this;
    views.workers = this;
    views.log = this;
    return views;
}

// Returns copies of the events of one kind, in the order they were recorded.
std::vector<CViewEvent> CRecordingViews::OfKind(const std::string& kind) const {
    std::vector<CViewEvent> found;
    for (const auto& event : events) {
        if (event.kind == kind) {
            found.push_back(event);
        }
    }
    return found;
}

// The record flag gates only the events list; callers update their state before calling Add.
void CRecordingViews::Add(std::string kind, std::vector<std::int64_t> numbers,
                          std::vector<std::u16string> texts) {
    if (record) {
        events.push_back({std::move(kind), std::move(numbers), std::move(texts)});
    }
}

void CRecordingViews::SetObjectiveText(int id, int column, std::u16string_view text) {
    // operator[] creates the row and the cell on first use, and later calls overwrite the text.
    objectiveTexts[id][column] = Text(text);
    Add("objective_text", {id, column}, {Text(text)});
}

void CRecordingViews::SetObjectiveImage(int id, int column, int image) {
    objectiveImages[id][column] = image;
    Add("objective_image", {id, column, image});
}

// Gives -1 when either the row or the column has never been set.
int CRecordingViews::ObjectiveImage(int id, int column) const {
    const auto row = objectiveImages.find(id);
    if (row == objectiveImages.end()) {
        return -1;
    }
    const auto cell = row->second.find(column);
    return cell == row->second.end() ? -1 : cell->second;
}

int CRecordingViews::RowCount() const {
    return static_cast<int>(claimsRows.size());
}

void CRecordingViews::InsertRowAtTop(const CClaimsRow& row) {
    // The new row goes to the front, so row 0 is always the newest and every older row's index
    // moves up by one.
    claimsRows.insert(claimsRows.begin(), row);
    Add("claims_row",
        {row.timeImage, row.typeImage, row.ownerImage, row.claimerImage, row.itemData,
         row.objectiveId},
        {row.timeText, row.name, row.tag});
}

// Deleting from an empty table is still recorded as an event.
void CRecordingViews::DeleteLastRow() {
    if (!claimsRows.empty()) {
        claimsRows.pop_back();
    }
    Add("claims_delete_last");
}

void CRecordingViews::DeleteAllRows() {
    claimsRows.clear();
    Add("claims_clear");
}

int CRecordingViews::RowItemData(int row) const {
    // An out-of-range row gives 0 here, whereas the image getters give -1 and RowTimeText gives
    // empty text.
    return row >= 0 && row < RowCount() ? claimsRows[static_cast<std::size_t>(row)].itemData : 0;
}

// An out-of-range row changes nothing but is still recorded with the row and value given.
void CRecordingViews::SetRowItemData(int row, int itemData) {
    if (row >= 0 && row < RowCount()) {
        claimsRows[static_cast<std::size_t>(row)].itemData = itemData;
    }
    Add("claims_data", {row, itemData});
}

std::u16string CRecordingViews::RowTimeText(int row) const {
    return row >= 0 && row < RowCount() ? claimsRows[static_cast<std::size_t>(row)].timeText
                                        : std::u16string();
}

int CRecordingViews::RowTimeImage(int row) const {
    return row >= 0 && row < RowCount() ? claimsRows[static_cast<std::size_t>(row)].timeImage : -1;
}

void CRecordingViews::SetRowTime(int row, std::u16string_view text, int image) {
    if (row >= 0 && row < RowCount()) {
        claimsRows[static_cast<std::size_t>(row)].timeText = Text(text);
        claimsRows[static_cast<std::size_t>(row)].timeImage = image;
    }
    Add("claims_time", {row, image}, {Text(text)});
}

int CRecordingViews::RowOwnerImage(int row) const {
    return row >= 0 && row < RowCount() ? claimsRows[static_cast<std::size_t>(row)].ownerImage : -1;
}

int CRecordingViews::RowClaimerImage(int row) const {
    return row >= 0 && row < RowCount() ? claimsRows[static_cast<std::size_t>(row)].claimerImage
                                        : -1;
}

void CRecordingViews::ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                                std::u16string_view objectiveName) {
    Add("last_claim", {}, {Text(guildTag), Text(guildName), Text(objectiveName)});
}

void CRecordingViews::ShowEmblem(const std::u16string& pngPath) {
    Add("emblem", {}, {pngPath});
}

void CRecordingViews::ClearClaim() {
    Add("last_claim_clear");
}

void CRecordingViews::ShowNotification(int code, std::u16string_view text, int referenceId) {
    Add("popup", {code, referenceId}, {Text(text)});
}

void CRecordingViews::ShowEventLine(bool gain, std::u16string_view objectiveName) {
    Add("display_line", {gain ? 1 : 0}, {Text(objectiveName)});
}

void CRecordingViews::BlankEventLine() {
    Add("display_blank");
}
void CRecordingViews::RefreshScorePage(const CMatchStatistics&) {
    Add("display_score");
}
void CRecordingViews::RefreshCountsPage(const CountBlock&) {
    Add("display_counts");
}

void CRecordingViews::SetTimerList(const std::vector<CDisplayTimerEntry>& entries) {
    // The first number is the entry count, followed by one signedTeam per entry; the texts run in
    // the same order. For example, two entries give numbers {2, team1, team2}.
    std::vector<std::int64_t> numbers{static_cast<std::int64_t>(entries.size())};
    std::vector<std::u16string> texts;
    for (const auto& entry : entries) {
        numbers.push_back(entry.signedTeam);
        texts.push_back(entry.text);
    }
    Add("display_timers", std::move(numbers), std::move(texts));
}

void CRecordingViews::BuildPptPie() {
    // Every build event has the kind "chart_build"; the text names which chart it is.
    Add("chart_build", {}, {u"ppt_pie"});
}
void CRecordingViews::RefreshPptPie(int greenPpt, int bluePpt, int redPpt) {
    Add("chart_refresh", {greenPpt, bluePpt, redPpt}, {u"ppt_pie"});
}
void CRecordingViews::BuildScoreShareChart() {
    Add("chart_build", {}, {u"score_shares"});
}
void CRecordingViews::RefreshScoreShareChart(const CMatchStatistics&) {
    Add("chart_refresh", {}, {u"score_shares"});
}
void CRecordingViews::BuildPptShareChart() {
    Add("chart_build", {}, {u"ppt_shares"});
}
void CRecordingViews::RefreshPptShareChart(const CMatchStatistics&) {
    Add("chart_refresh", {}, {u"ppt_shares"});
}
void CRecordingViews::BuildPptTimeline() {
    Add("chart_build", {}, {u"ppt_timeline"});
}
void CRecordingViews::AddTimelinePoint(int greenPpt, int bluePpt, int redPpt) {
    Add("timeline_point", {greenPpt, bluePpt, redPpt});
}
void CRecordingViews::BuildHeldObjectivesChart() {
    Add("chart_build", {}, {u"held"});
}
void CRecordingViews::RefreshHeldObjectivesChart(const CountBlock&) {
    Add("chart_refresh", {}, {u"held"});
}
void CRecordingViews::BuildSplitScoreChart() {
    Add("chart_build", {}, {u"split_score"});
}
void CRecordingViews::RefreshSplitScoreChart(const CSplitSums&, const CSplitSums&) {
    Add("chart_refresh", {}, {u"split_score"});
}
void CRecordingViews::BuildOwnershipStrip() {
    Add("chart_build", {}, {u"ownership"});
}
void CRecordingViews::RefreshOwnershipStrip(const ObjectiveTable&, TimeSec) {
    Add("chart_refresh", {}, {u"ownership"});
}
void CRecordingViews::ClearAllCharts() {
    Add("chart_clear");
}

void CRecordingViews::SetPptTexts(std::u16string_view green, std::u16string_view blue,
                                  std::u16string_view red) {
    Add("ppt_texts", {}, {Text(green), Text(blue), Text(red)});
}
void CRecordingViews::SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                                    std::u16string_view red) {
    Add("score_texts", {}, {Text(green), Text(blue), Text(red)});
}
void CRecordingViews::SetTimeLeftText(std::u16string_view text) {
    Add("time_left", {}, {Text(text)});
}
void CRecordingViews::SetTrackedText(std::u16string_view text) {
    Add("tracked", {}, {Text(text)});
}
void CRecordingViews::SetNextTickText(std::u16string_view text) {
    Add("next_tick", {}, {Text(text)});
}
void CRecordingViews::SetHomeBloodlustIcons(const std::array<int, 3>& icons) {
    Add("bloodlust_icons", {icons[0], icons[1], icons[2]});
}
void CRecordingViews::SetActivityIcon(int iconId) {
    Add("activity_icon", {iconId});
}
void CRecordingViews::SetStaleNotice(std::u16string_view text) {
    Add("stale_notice", {}, {Text(text)});
}
void CRecordingViews::SetLogNotice(std::u16string_view text) {
    Add("log_notice", {}, {Text(text)});
}
void CRecordingViews::SetPauseNotice(std::u16string_view text) {
    Add("pause_notice", {}, {Text(text)});
}
void CRecordingViews::SetResponseTime(std::u16string_view text, CRgb colour) {
    // The colour is recorded as three numbers in the order r, g, b.
    Add("response_time", {colour.r, colour.g, colour.b}, {Text(text)});
}
void CRecordingViews::SetTrackingButton(bool on) {
    Add("tracking_button", {on ? 1 : 0});
}
void CRecordingViews::ShowUpdateLink() {
    Add("update_link");
}
void CRecordingViews::ShowMessage(std::u16string_view text) {
    Add("message", {}, {Text(text)});
}

void CRecordingViews::StartTimer(int id, int periodMs) {
    Add("timer_start", {id, periodMs});
}
void CRecordingViews::StopTimer(int id) {
    Add("timer_stop", {id});
}

void CRecordingViews::SetMatchId(const std::u16string& matchId) {
    Add("match_id", {}, {matchId});
}
void CRecordingViews::SetPollPeriod(int seconds) {
    Add("poll_period", {seconds});
}
void CRecordingViews::StartPolling(const COptions&) {
    Add("poll_start");
}
void CRecordingViews::StopPolling() {
    Add("poll_stop");
}
void CRecordingViews::RequestColours(std::int64_t build) {
    Add("colours", {build});
}
void CRecordingViews::PlaySound(int soundId) {
    Add("sound", {soundId});
}

// An empty openFailure means the open succeeds and logOpen becomes true; otherwise the failure
// text is returned and logOpen stays false.
std::u16string CRecordingViews::OpenMatchLog(const std::u16string& path) {
    Add("log_open", {}, {path});
    logOpen = openFailure.empty();
    return openFailure;
}
void CRecordingViews::WriteMatchLogLine(std::u16string_view text) {
    Add("log", {}, {Text(text)});
}
void CRecordingViews::CloseMatchLog() {
    // logOpen is cleared even if the log was never opened.
    logOpen = false;
    Add("log_close");
}

} // namespace velmora
