#pragma once

#include "net/NetworkPresenter.h"
#include "net/WebRequestIndicator.h"
#include "net/WebRequestPipeline.h"

// The busy indicator of the plain web requests, shared with the socket requests: it stays while socket
// requests are queued.
class PipelineRequestIndicator final : public WebRequestIndicator {
public:
    PipelineRequestIndicator(NetworkPresenter& presenter, const WebRequestPipeline& pipeline)
        : mPresenter(presenter), mPipeline(pipeline) {}

    void StartIndicator(double timeoutSeconds) override {
        mPresenter.StartIndicator(false, timeoutSeconds, NetworkPresenter::kIndicatorTextId);
    }
    void StopIndicator() override {
        if (!mPipeline.IsExistReqQueue()) {
            mPresenter.StopIndicator();
        }
    }

private:
    NetworkPresenter& mPresenter;
    const WebRequestPipeline& mPipeline;
};
