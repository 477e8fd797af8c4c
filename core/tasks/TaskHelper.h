#pragma once
// Wires the tasks to badge 4 (achievements): it is on while any task reward waits.

#include <any>
#include <vector>

class TaskHelper {
public:
    static constexpr int kAwardBadge = 4;

    // TaskManager::Init(false, filterTasks), listens for completions and rewards, then checks the badge.
    static void Init(std::vector<int> filterTasks);
    static void checkRedPoint();

private:
    static void OnTaskChanged(const std::any& task);
};
