/*
 * Keeps one record in a function-local static; the run hook assigns over it, so references from
 * campaignStageData() stay valid.
 */
#include "game/campaign/older/campaign_stage_data.h"

#include "game/core/state/run_hooks.h"

namespace zorvak {

namespace {

CampaignStageData& current()
{
    static CampaignStageData record;
    return record;
}

const RunHookRegistration kNewRecordPerRun{[] {}, [] { current() = CampaignStageData{}; }};

} // namespace

CampaignStageData& campaignStageData()
{
    return current();
}

} // namespace zorvak
