/*
 * Compares, copies and looks up purchase records; a product with no record counts as bought 0
 * times.
 */
#include "net/PurchaseApiData.h"

bool PurchaseApiData::Equals(const PurchaseApiData& other) const {
    if (other.isCash) {
        return true;
    }
    return productId == other.productId && date == other.date && count == other.count;
}

void PurchaseApiData::CopyTo(PurchaseApiData& other) const {
    other.productId = productId;
    other.date = date;
    other.count = count;
    other.available = available;
}

void PurchaseApiDatas::SetData(RecordPtr sData, bool) {
    // The one-argument call resolves to the overload inherited from KeyedDatas, so it does not
    // recurse.
    SetData(std::move(sData));
}

int16_t PurchaseApiDatas::GetBuyCount(int32_t productId) const {
    const RecordPtr purchase = GetData(productId);
    return purchase ? purchase->count : 0;
}
