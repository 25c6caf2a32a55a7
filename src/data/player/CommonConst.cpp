#include "data/player/CommonConst.h"

#include "core/app/App.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

void CommonConst::SetOpenBroadcastFunc(bool value) {
    openBroadcastFunc = value;
    if (value) {
        LogUtil::Log("我冲洗开启了大喇叭");
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableBroadcast);
    }
}

void CommonConst::SetUpdataStatus(bool value) {
    updataStatus = value;
    if (!value) {
        LogUtil::Log("我关闭了更新界面");
        if (!QuorelCore::App::GetIsWeakNetwork()) {
            QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableReconect);
        }
    }
}

void CommonConst::SetRewardAniStatus(bool value) {
    rewardAniStatus = value;
    if (!value) {
        LogUtil::Log("我停止了动画界面");
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableBasicInfo);
    }
}

}  // namespace ProjectApp
