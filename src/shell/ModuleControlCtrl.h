#pragma once

#include <cstdint>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

class LoginModel;
class PreferencesMgr;

namespace Data {
class ModuleControlVOModel;
}  // namespace Data

// How many times a day each optional module may be used: today's uses are counted in the
// preferences, the caps and closures come from the ModuleControl table, and every new day
// starts again from zero.
class ModuleControlCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr int32_t InfiniteCount = -1;

    // Null outside its Init to Dispose life.
    static ModuleControlCtrl* Instance() { return s_instance; }

    LoginModel* loginModel = nullptr;
    PreferencesMgr* preferencesMgr = nullptr;
    const Data::ModuleControlVOModel* voModel = nullptr;

    // The day's cap: -1 without a table row; the first login day has a cap of its own.
    int32_t GetModuleTotalCount(std::string_view key) const;
    bool IsModuleKeepClose(std::string_view key) const;
    int32_t GetModuleCurrCount(std::string_view key) const;
    bool IsModuleEnabled(std::string_view key, bool isIgnoreControl) const;
    // Counts one use; refused (false, nothing counted) when the module is not enabled, unless
    // the control is ignored.
    bool AddModuleCurrCount(std::string_view key, bool isIgnoreControl);

  protected:
    void OnInit() override;
    void OnStartUp() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnNewDays(const QuorelCore::Payload& arg);
    bool IsFirstLoginDay() const;

    static inline ModuleControlCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
