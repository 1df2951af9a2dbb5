/*
 * Keeps the offer list as one JSON text and the refresh time as a second text, each under its own
 * preference key. Both savers end in flush(), so a value is committed as soon as it is set, while
 * the loaders write nothing.
 */
#include "game/menu/shop/daily_offer_store.h"

#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

namespace zorvak {

namespace {

void flush()
{
    // A failed commit ends in a warning alone; the savers return nothing, so their callers carry
    // on.
    if (!preferences().commitIfChanged())
        logWarning("保存每日商店数据失败：the preference store did not take the write");
}

} // namespace

StoredOffers loadDailyOffers()
{
    StoredOffers stored;
    // A missing key is an ordinary first start: the list is empty and unreadable stays false,
    // which sets it apart from the damaged text handled below.
    if (!preferences().hasKey(daily_shop_key::kOffers)) {
        logInfo("无本地每日商店数据，初始化空列表");
        return stored;
    }
    SellItemInfoWrapper wrapper;
    const JsonStatus status = readRecord(preferences().getString(daily_shop_key::kOffers), wrapper);
    if (!status.ok()) {
        logWarning("加载每日商店数据失败：{}", status.error());
        stored.unreadable = true;
        return stored;
    }
    stored.offers = std::move(wrapper.sellItemInfos);
    logInfo("成功加载本地每日商店数据，共{}个商品", stored.offers.size());
    return stored;
}

void saveDailyOffers(const std::vector<SellItemInfo>& offers)
{
    const std::string text = writeRecord(SellItemInfoWrapper{.sellItemInfos = offers});
    preferences().setString(daily_shop_key::kOffers, text);
    flush();
    logInfo("每日商店数据保存成功：{}", text);
}

std::optional<LocalDateTime> loadLastRefresh()
{
    if (!preferences().hasKey(daily_shop_key::kLastRefresh))
        return std::nullopt;
    return parseDateTime(preferences().getString(daily_shop_key::kLastRefresh));
}

void saveLastRefresh(const LocalDateTime& moment)
{
    preferences().setString(daily_shop_key::kLastRefresh, dateTimeText(moment));
    flush();
}

} // namespace zorvak
