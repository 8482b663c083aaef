/*
 * Declares one banner record and the codec table that lists its members by name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"

// A lobby banner: its pictures and links per language and its showing window.
struct BannerData {
    std::string name;
    int16_t priority = 0;
    int16_t action = 0;
    int64_t id = 0;
    int64_t begin = 0;
    int64_t end = 0;
    // Pictures and links come in matching sets for Kr, Jp and En, so another language needs one
    // member of each kind and an entry for both in the table below.
    std::string bannerKr;
    std::string bannerJp;
    std::string bannerEn;
    std::string linkKr;
    std::string linkJp;
    std::string linkEn;
};

template <>
struct engine::codec::Fields<BannerData> {
    // A member missing from this tuple is unknown to the codec and would keep its default after a
    // read.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("name", &BannerData::name),
        engine::codec::Field("priority", &BannerData::priority),
        engine::codec::Field("action", &BannerData::action), engine::codec::Field("id", &BannerData::id),
        engine::codec::Field("begin", &BannerData::begin), engine::codec::Field("end", &BannerData::end),
        engine::codec::Field("bannerKr", &BannerData::bannerKr),
        engine::codec::Field("bannerJp", &BannerData::bannerJp),
        engine::codec::Field("bannerEn", &BannerData::bannerEn),
        engine::codec::Field("linkKr", &BannerData::linkKr),
        engine::codec::Field("linkJp", &BannerData::linkJp),
        engine::codec::Field("linkEn", &BannerData::linkEn));
};
