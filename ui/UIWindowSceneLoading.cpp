#include "ui/UIWindowSceneLoading.h"

#include "ui/UIManager.h"

void UIWindowSceneLoading::Show() {
    UIManager::Instance().OpenModalWindow<UIWindowSceneLoading>();
}

UIWindowSceneLoading* UIWindowSceneLoading::Find() {
    return UIManager::Instance().FindUIWindow<UIWindowSceneLoading>(false);
}
