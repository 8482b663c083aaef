/*
 * Maps server result codes to dialogs: Find looks a code up in a fixed table, and Describe builds
 * the text to show from the entry's text id.
 */
#include "net/ResponseErrorPopup.h"

#include <algorithm>
#include <array>

#include "net/ResponseError.h"
#include "tables/GameTableManager.h"

namespace {

using AfterButton = ResponseErrorPopup::AfterButton;

constexpr int32_t Code(ResponseError error) {
    return static_cast<int32_t>(error);
}

// The array size must equal the number of rows. A spare slot would be a default Entry with code 0,
// and Find(0) would then open a dialog for a successful reply. Codes should be unique, since the
// first match wins.
const std::array<ResponseErrorPopup::Entry, 7> kEntries = {{
    {Code(ResponseError::ACCOUNT_BLOCKED), 100000143, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::ClearWebQueue},
    {Code(ResponseError::ACCOUNT_WITHDRAW), 100001101, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::Nothing},
    {Code(ResponseError::VERSION_WRONG), 100000058, NetworkDialogButtons::ButtonOne, true,
     AfterButton::OpenStore},
    {Code(ResponseError::OVERLAP_LOGIN), 100001100, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::ClearWebQueue},
    {Code(ResponseError::STAGE_NOTPLAY), 11000256, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::Nothing},
    {Code(ResponseError::ALREADY_FLOOR_REWARD), 11003013, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::Nothing},
    {Code(ResponseError::MAIL_EXPIRED), 11000257, NetworkDialogButtons::EdgeAndButtonOne, false,
     AfterButton::Nothing},
}};

}  // namespace

std::optional<ResponseErrorPopup::Entry> ResponseErrorPopup::Find(int32_t code) {
    const auto found = std::find_if(kEntries.begin(), kEntries.end(),
                                    [code](const Entry& entry) { return entry.code == code; });
    // Returns a copy, so the caller cannot alter the table.
    return found == kEntries.end() ? std::nullopt : std::optional<Entry>(*found);
}

std::string ResponseErrorPopup::Describe(int32_t code, int32_t textId) {
    return GameTableManager::GetText(textId) + "[" + std::to_string(code) + "]";
}
