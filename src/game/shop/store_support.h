// What the purchase shop and the offers share: prices, the waits for the store, and the way to more money.
#pragma once

#include <string>

#include "game/frame/ui/ui_msg_box.h"

namespace zy {

namespace Equipment {
struct Cost;
}

namespace Store {

inline constexpr float RESULT_SECONDS = 120;
inline constexpr float PRICES_SECONDS = 15;

// A wait for the store, which may never answer.
class Wait {
public:
    explicit Wait(float limit) : mLimit(limit) {}

    void Start();
    // Also closes the message box.
    void End();
    bool IsOn() const { return mIsOn; }
    bool HasTimedOut() const;

private:
    float mLimit;
    float mStartTime = 0;
    bool mIsOn = false;
};

// True where the store, and not the sheet, names the prices.
bool ReportsPrices();
std::string PriceText(float sheetPrice, const std::string& productId);
void AskForPrices();
// Without internet it ends the wait and says so.
void Buy(const std::string& productId, Wait& result);
// Ends the wait for a purchase that has finished. True when it has failed.
bool PollResult(Wait& result);
void ShowFailure();
void ReportFirstPurchase();

void Tell(const char* textKey);
// With too little money, asks whether to get more.
bool CheckAffordable(const Equipment::Cost& cost, UIMsgListener& listener);
// Closes that question and opens the shop on a yes. False for any other message.
bool AnswerNotEnough(const UIMsg& message, UIMsg::UIMsgButton button);
// What a mithril price that can be paid leaves, where that is less than the first rebirth of a battle costs; empty for
// any other price. A new player has the mithril of one rebirth, and nothing else asks for it before he falls.
std::string ReviveShortfallNote(const Equipment::Cost& cost);
// Whether to unlock every level and piece of equipment now, with what the unlock pack costs: a locked level or locked
// goods ask it, and a yes opens the purchase page on that pack.
std::string UnlockAllQuestion();

}  // namespace Store
}  // namespace zy
