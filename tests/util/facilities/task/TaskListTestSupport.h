#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/facilities/task/TaskList.h"
#include "util/facilities/task/TaskListItem.h"

namespace BrixelTest {

// What the task items of a test did, in order: "<name> execute", "<name> update",
// "<name> stop", "<name> forced", "<name> reset", "<name> finished true" ...
using Journal = std::vector<std::string>;

// A task item that ends itself after a set number of OnUpdate calls of each
// run (0: inside OnExecute; negative: never), with a set result.
class ScriptedStep : public QuorelCore::TaskListItem {
  public:
    ScriptedStep(std::string name, Journal& journal, int updatesToEnd, bool succeeds = true)
        : name_(std::move(name)),
          journal_(journal),
          updatesToEnd_(updatesToEnd),
          succeeds_(succeeds) {
        onFinished = [this](bool success) {
            journal_.push_back(name_ + " finished " + (success ? "true" : "false"));
        };
    }

    std::string ErrInfo() const override { return name_ + " broke"; }
    const QuorelCore::Payload& Owner() const { return mOwnerSystem; }

  protected:
    void OnExecute() override {
        journal_.push_back(name_ + " execute");
        updates_ = 0;
        if (updatesToEnd_ == 0) {
            EndAction(succeeds_);
        }
    }
    void OnUpdate() override {
        journal_.push_back(name_ + " update");
        if (++updates_ == updatesToEnd_) {
            EndAction(succeeds_);
        }
    }
    void OnStop() override { journal_.push_back(name_ + " stop"); }
    void OnForcedStop() override { journal_.push_back(name_ + " forced"); }
    void OnReset() override { journal_.push_back(name_ + " reset"); }

  private:
    std::string name_;
    Journal& journal_;
    int updatesToEnd_;
    bool succeeds_;
    int updates_ = 0;
};

// A task list that notes its own end and shows the error it kept.
class JournalList : public QuorelCore::TaskList {
  public:
    JournalList(ActionsExecutionMode mode, Journal& journal) : TaskList(mode), journal_(journal) {}
    const std::string& Err() const { return mErr; }

  protected:
    void OnStop() override {
        journal_.push_back(
            std::string("list ") +
            (Status() == QuorelCore::TaskListItemStatus::Success ? "success" : "failure"));
    }

  private:
    Journal& journal_;
};

}  // namespace BrixelTest
