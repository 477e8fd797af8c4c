/*
 * Logs the outcome of sign-in, score and achievement calls, and keeps the sign-in result in
 * GameCenterState.
 */
#include "core/dormant/SocialManager.h"

#include "engine/base/Log.h"

namespace {
const char* Text(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void SocialManager::HandleAuthenticated(bool success) {
    // Holds the latest result, so a failed sign-in after a good one sets it back to false.
    GameCenterState = success;
    engine::Log(engine::Concat("初始化GameCenter: success=", Text(success)));
}

void SocialManager::ReportLeaderboard(const std::string& key, long long score) {
    engine::Log(engine::Concat("发送排行榜:", score));
}

void SocialManager::HandleScoreReported(bool success) {
    engine::Log(engine::Concat("上传排行榜得分: success=", Text(success)));
}

void SocialManager::HandleProgressReported(bool success) {
    engine::Log(engine::Concat("设置玩家成就: success=", Text(success)));
}
