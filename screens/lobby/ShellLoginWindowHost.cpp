/*
 * Passes the login window's requests on to the managers that carry them out, keeping just an
 * optional sign-in and an outcome observer of its own. The account manager, web manager, scene
 * root and presenter are looked up again on each call and tested for null. When one is missing,
 * calls without a callback do nothing, while sign-in and the card list answer failure at once.
 * Both callbacks are invoked untested, so callers must pass non-empty ones.
 */
#include "screens/lobby/ShellLoginWindowHost.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "net/NetworkPresenter.h"
#include "net/RSCallBackData.h"
#include "net/WebManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"
#include "shell/ServerClientWiring.h"
#include "shell/TutorialManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

NetworkPresenter* ShellLoginWindowHost::Presenter() {
    WebManager* web = WebManager::Instance();
    // The wiring component sits on the web manager's own game object. Null comes back if either is
    // absent, which the toast and indicator calls take as nothing to show on.
    ServerClientWiring* wiring = web ? web->GetGameObject().GetComponent<ServerClientWiring>() : nullptr;
    return wiring ? &wiring->GetPresenter() : nullptr;
}

void ShellLoginWindowHost::OnTermsOfService() {
    // Nothing in the client shows terms yet; asking keeps the stored agreement flag written.
    if (GameAccountManager* account = GameAccountManager::Instance()) {
        account->TermsOfAccount().OnTermsOfService();
    }
}

void ShellLoginWindowHost::SetInputIDandPassWord(const std::string& id, const std::string& password) {
    if (GameAccountManager* account = GameAccountManager::Instance()) {
        account->SetInputIDandPassWord(id, password);
    }
}

void ShellLoginWindowHost::OnAccountLogin(std::function<void(AuthErrorCode)> callback) {
    GameAccountManager* account = GameAccountManager::Instance();
    if (!account) {
        // Same order as in the reply below, observer first, but here both run before this call
        // returns.
        if (mObserver) {
            mObserver(AuthErrorCode::NOT_SIGNED);
        }
        callback(AuthErrorCode::NOT_SIGNED);
        return;
    }
    // The observer is read when the reply arrives, so one set while the sign-in is under way is
    // still told.
    account->OnAccountLogin([this, callback = std::move(callback)](AuthErrorCode code) {
        if (mObserver) {
            mObserver(code);
        }
        callback(code);
    });
}

void ShellLoginWindowHost::RequestOwnedCardList(std::function<void(bool loaded)> callback) {
    WebManager* web = WebManager::Instance();
    if (!web) {
        callback(false);
        return;
    }
    // The caller learns just whether the request succeeded; the card list itself is not handed
    // over.
    web->RequestGetAllCardList(
        UserManager::Instance().GetUserKey(),
        [callback = std::move(callback)](const RSCallBackData& result) { callback(result.success); });
}

void ShellLoginWindowHost::LoadLocalTutorialCompleteData() {
    TutorialManager::Instance().LoadLocalTutorialCompleteData();
}

void ShellLoginWindowHost::ChangePatchScene() {
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->ChangePatchScene();
    }
}

void ShellLoginWindowHost::ShowToast(int32_t textId, float durationSeconds) {
    if (NetworkPresenter* presenter = Presenter()) {
        presenter->OpenToast(GameTableManager::GetText(textId), durationSeconds);
    }
}

void ShellLoginWindowHost::ShowIndicator() {
    if (NetworkPresenter* presenter = Presenter()) {
        presenter->StartIndicator(false, 0.0, NetworkPresenter::kIndicatorTextId);
    }
}

void ShellLoginWindowHost::HideIndicator() {
    if (NetworkPresenter* presenter = Presenter()) {
        presenter->StopIndicator();
    }
}
