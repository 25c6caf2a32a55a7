/*
 * Converts the bridge's data records from and to JSON and checks the 64-bit times, the field order
 * and the text written for untouched fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "native/FirebaseUserInfo.h"
#include "native/ProductDetailsData.h"
#include "native/PurchaseData.h"
#include "native/PurchaseIAPItem.h"
#include "util/json/SerializeUtil.h"

namespace {

using QuorelCore::SerializeUtil;
namespace Data = QuorelCore::Data;

TEST(NativeRecordsTest, PurchaseReadsTheHostsJsonWithA64BitTime) {
    // The unknown "extra" key has to be skipped without an error, so that a host may send more
    // fields than the record knows.
    const auto purchase = SerializeUtil::ToObject<Data::PurchaseData>(
        R"({"orderId":"GPA.3312","packageName":"com.tilegame.brixel","productId":"subs_week",)"
        R"("purchaseTime":1735689600123,"purchaseState":1,"purchaseToken":"tok",)"
        R"("autoRenewing":true,"extra":"ignored"})");
    EXPECT_EQ("GPA.3312", purchase.orderId);
    // The value is far above 2,147,483,647, the largest 32-bit signed number, so a narrower field
    // could not hold it.
    EXPECT_EQ(1735689600123, purchase.purchaseTime);
    EXPECT_EQ(1, purchase.purchaseState);
    EXPECT_TRUE(purchase.autoRenewing);
}

TEST(NativeRecordsTest, RecordsWriteTheirFieldsInDeclarationOrder) {
    Data::PurchaseIAPItem item;
    item.status = true;
    item.IAPItem.id = "subs_week";
    item.IAPItem.expire_time = 4102444800;  // past 2038: needs the 64-bit field
    // The whole text is compared, so reordering the record's fields breaks this test. Untouched
    // strings are written as empty strings and not left out.
    EXPECT_EQ(R"({"status":true,"IAPItem":{"platform":"","id":"subs_week","name":"","count":0,)"
              R"("start_time":0,"expire_time":4102444800}})",
              SerializeUtil::ToJson(item));
    Data::ProductDetailsData details;
    EXPECT_EQ(R"({"iap_list":[],"subs_list":[]})", SerializeUtil::ToJson(details));
    Data::FirebaseUserInfo info;
    EXPECT_EQ(R"({"isSuccess":false,"type":"","id":"","nick":"","icon":"","sex":"","mobile":"",)"
              R"("email":"","firebase_token":""})",
              SerializeUtil::ToJson(info));
}

}  // namespace
