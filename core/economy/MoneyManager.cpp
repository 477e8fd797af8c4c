/*
 * Keeps the currency balances in memory and mirrors them to the store. AddMoney and UseMoney both
 * finish in Changed, which saves and then notifies the direct event and EventDispatcher. The
 * public calls that touch balances go through EnsureInit first, so the saved map is loaded before
 * it is read or overwritten.
 */
#include "core/economy/MoneyManager.h"

#include <any>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventKey.h"
#include "core/utils/UtilsEvent.h"
#include "core/data/UtilsTableData.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

MoneyManager::MoneyManager() : CacheName(engine::Application::productName() + "_Moneys") {}

void MoneyManager::Init() {
    moneys = UtilsTableData::GetIntIntDatasFromCache(CacheName);
    // Stops EnsureInit from loading again, which would replace the balances in memory.
    inited_ = true;
}

// Writing before the balances were read would replace the stored ones, so a use before Init reads them first.
void MoneyManager::EnsureInit() {
    if (inited_) return;
    engine::LogError("MoneyManager: used before Init; reading the saved balances now");
    Init();
}

int MoneyManager::GetMoney(MoneyType typ) {
    EnsureInit();
    return moneys.get(typ, 0);
}

bool MoneyManager::IsEnoughMoney(int value, MoneyType typ) {
    return GetMoney(typ) >= value;
}

void MoneyManager::AddMoney(int value, MoneyType typ) {
    EnsureInit();
    moneys[typ] += value;
    Changed(typ, value);
}

bool MoneyManager::UseMoney(int value, MoneyType typ) {
    EnsureInit();
    // Must come before the balance test: with 5 held, 5 < -3 is false, and subtracting -3 would
    // add 3.
    if (value < 0) {
        engine::LogError(engine::Concat("MoneyManager: UseMoney of a negative amount ", value, "; nothing taken"));
        return false;
    }
    // A type without an entry counts as 0, so any positive value fails and no entry is created.
    if (moneys.get(typ, 0) < value) return false;
    moneys[typ] -= value;
    Changed(typ, -value);
    return true;
}

bool MoneyManager::Save() {
    EnsureInit();
    return UtilsTableData::SaveDatas(CacheName, moneys);
}

void MoneyManager::Changed(MoneyType typ, int change) {
    // Stored before anyone hears of it, so a balance shown is a balance kept.
    Save();
    // Both channels carry the type first, then the signed change: spending 10 of Tool gives 1 and
    // -10.
    UtilsEvent::Excute(OnMoneyChange, static_cast<int>(typ), change);
    EventDispatcher::inst().DispatchEvent(EventKey::OnMoneyChange, std::vector<int>{static_cast<int>(typ), change});
}
