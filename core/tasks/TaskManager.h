#pragma once
// Tasks are the achievements: per task type the best value reported so far (the record), and a task
// completes when a reported value reaches its target. Status per task id: 0 open, 1 completed with the
// reward waiting, 2 reward taken. Status and records are saved after every report and every reward
// ("_TaskStatus", "_TaskRecordValue", no product prefix).
//
// Events on EventDispatcher: "NotifyTaskComplete" and "NotifyTaskGetAward" with the task row
// (std::shared_ptr<Task>); listens for "CheckTaskCanComplete" ({type, value}).

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/OrderedDict.h"
#include "core/entry/SingerObject.h"
#include "core/table/Task.h"
#include "core/table/TaskClassify.h"

class TaskManager : public SingerObject<TaskManager> {
public:
    // The task types (TaskManagerDriver.TaskType); 1 to 17 equal the games' OtherGameType numbers.
    enum TaskType : int {
        MemoryGame = 1,
        Sudoku,
        FindSame,
        Match,
        SchultCube,
        Weight,
        Sort,
        Cube,
        Calculate,
        FindRule,
        LinkLine,
        DragLine,
        AnimalChesse,
        SnakeChess,
        FlyChess,
        SharpChess,
        MonopolyGame,
        LearnEnglish
    };

    static constexpr std::string_view NotifyTaskGetAward = "NotifyTaskGetAward";
    static constexpr std::string_view CacheStatusName = "_TaskStatus";
    static constexpr std::string_view CacheMaxValueName = "_TaskRecordValue";

    // Take the reward at once on completion. The hub initialises with false.
    bool AutoGetAward = true;
    OrderedDict<int, std::shared_ptr<Task>> tasks;
    OrderedDict<int, int> taskStatus;
    OrderedDict<int, std::shared_ptr<TaskClassify>> taskTypes;
    OrderedDict<int, int> taskTypeValue;
    // Task types left out of this run.
    std::vector<int> filterTask;

    void Init(bool autoGetAward, std::vector<int> filterTask);
    // Rebuilds the indexes; rows of filtered types are removed from the shared task table itself.
    void ReloadFromTable();

    std::shared_ptr<Task> GetTask(int id) const;
    std::shared_ptr<TaskClassify> GetTaskClassify(int type) const;
    int GetTypeValue(int type) const;
    std::vector<std::shared_ptr<Task>> GetTypeAllTask(int type) const;

    bool IsCompleted(const Task* task) const;
    bool CanGetAward(const Task* task) const;
    bool IsGetAward(const Task* task) const;
    bool HasCanGetAwardTask() const;

    // The progress report of the whole app: completes every open task of the type whose target is at or
    // below val, raises the type's record to val when higher, and saves.
    void NotifyCheckCanComplete(int type, int val);
    // The same from a payload {type, value} (std::vector<int>); anything else is ignored.
    void CheckTaskCanComplete(const std::any& obj);
    void RecordType(int type, int value);
    void CompleteTask(const std::shared_ptr<Task>& t);
    // Only for a task whose reward waits: marks it taken, pays the reward and saves.
    void GetTaskAward(const std::shared_ptr<Task>& t);
    bool Save();

    // The title of the type's desc key with the task's target as "{0}"; empty without a row.
    std::string GetDesc(const Task* task) const;

private:
    int StatusOf(const Task* task) const;
};
