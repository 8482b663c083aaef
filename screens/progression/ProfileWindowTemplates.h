#pragma once

// The profile, the nickname popup, the battle log and its rows, built in code under their template paths.
void RegisterProfileWindowTemplates();
