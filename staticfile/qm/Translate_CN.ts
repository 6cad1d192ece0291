<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>软件版本查看</translation>
    </message>
    <message>
        <source>RunTime</source>
        <translation>运行时间查看</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>高版本</translation>
    </message>
    <message>
        <source>Tilemind</source>
        <translation>Tilemind</translation>
    </message>
</context>
<context>
    <name>AdderSetWindows</name>
    <message>
        <source>Address set</source>
        <translation>地址设置</translation>
    </message>
    <message>
        <source>Input seq</source>
        <translation>输入序号</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>识别码</translation>
    </message>
    <message>
        <source>Row addr</source>
        <translation>行地址</translation>
    </message>
    <message>
        <source>Column addr</source>
        <translation>列地址</translation>
    </message>
    <message>
        <source>set addr</source>
        <translation>设置地址</translation>
    </message>
    <message>
        <source>lock addr</source>
        <translation>锁定地址</translation>
    </message>
    <message>
        <source>Get seq</source>
        <translation>获取序号</translation>
    </message>
    <message>
        <source>Look addr</source>
        <translation>查看地址</translation>
    </message>
    <message>
        <source>unlock addr</source>
        <translation>解锁地址</translation>
    </message>
</context>
<context>
    <name>AlienAdjustWindows</name>
    <message>
        <source>Special regulation</source>
        <translation>异形调整</translation>
    </message>
    <message>
        <source>Starting adjustment</source>
        <translation>启动调整</translation>
    </message>
    <message>
        <source>Note:The horizontal direction is regarded as long and the vertical direction as wide ( format: long * wide )</source>
        <translation>注：水平方向为长，垂直方向为宽（格式：长 * 宽）</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>屏幕分辨率</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总长度</translation>
    </message>
    <message>
        <source>Single Length</source>
        <translation>单屏长度</translation>
    </message>
    <message>
        <source>Span Length</source>
        <translation>间隔长度</translation>
    </message>
    <message>
        <source>Horizontal start</source>
        <translation>水平起点</translation>
    </message>
    <message>
        <source>Horizontal size</source>
        <translation>水平尺寸</translation>
    </message>
    <message>
        <source>Vertical start</source>
        <translation>垂直起点</translation>
    </message>
    <message>
        <source>Vertical size</source>
        <translation>垂直尺寸</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ChangeNameWindows</name>
    <message>
        <source>Rename</source>
        <translation>更改名称</translation>
    </message>
    <message>
        <source>Enter a modified name</source>
        <translation>输入更改名称</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DebugWindows</name>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Send communication instructions (hex)</source>
        <translation>发送通讯指令（十六进制）</translation>
    </message>
    <message>
        <source>for example：C6 11 22 20 02 BB</source>
        <translation>例如：C6 11 22 20 02 BB</translation>
    </message>
    <message>
        <source>Please enter instructions here</source>
        <translation>请在此输入指令</translation>
    </message>
    <message>
        <source>Feedback message：</source>
        <translation>反馈信息：</translation>
    </message>
    <message>
        <source>Note: The instruction sent successfully returns success, failure returns failed.</source>
        <translation>注：指令发送成功返回success，失败返回failed。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DrawAdderSetWindows</name>
    <message>
        <source>Address set</source>
        <translation>地址设置</translation>
    </message>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Display Setting</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EdgeMeltingWindows</name>
    <message>
        <source>Border effect</source>
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Use fusion effect</source>
        <translation>启用融合效果</translation>
    </message>
    <message>
        <source>Fusion regulation</source>
        <translation>融合调节</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>FontSetWindows</name>
    <message>
        <source>Subtitle settings</source>
        <translation>字幕设置</translation>
    </message>
    <message>
        <source>Please enter caption text here</source>
        <translation>请在此处输入字幕文本</translation>
    </message>
    <message>
        <source>Font settings</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Rolling interval</source>
        <translation>滚动时隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色设置</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增字幕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>JoinSettingWindows</name>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Please enter user name</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>User logo</source>
        <translation>用户标志</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>LoginWindows</name>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入管理密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登陆</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The password is wrong, please confirm and re-enter!</source>
        <translation>密码错误，请确认并重新输入！</translation>
    </message>
    <message>
        <source>The account file cannot be read!</source>
        <translation>无法读取账户文件！</translation>
    </message>
</context>
<context>
    <name>MatrixConfigurationWindows</name>
    <message>
        <source>Matrix Setting</source>
        <translation>矩阵配置</translation>
    </message>
    <message>
        <source>Matrix output to splice connection diagram</source>
        <translation>矩阵输出与拼接单元连接图</translation>
    </message>
    <message>
        <source>Port match</source>
        <translation>端口一一对应</translation>
    </message>
    <message>
        <source>Manual configuration：starting from 1, 0 is empty, manual configuration must be digital</source>
        <translation>手动配置：从1开始，0为空，手动配置必须为数字</translation>
    </message>
    <message>
        <source>Matrix repair</source>
        <translation>矩阵修复</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Add Protocol</source>
        <translation>添加协议</translation>
    </message>
    <message>
        <source>Matrix Select</source>
        <translation>矩阵选择</translation>
    </message>
    <message>
        <source>Video matrix</source>
        <translation>视频矩阵</translation>
    </message>
    <message>
        <source>VGA matrix</source>
        <translation>VGA矩阵</translation>
    </message>
    <message>
        <source>DVI matrix</source>
        <translation>DVI矩阵</translation>
    </message>
    <message>
        <source>HDMI matrix</source>
        <translation>HDMI矩阵</translation>
    </message>
    <message>
        <source>SDI matrix</source>
        <translation>SDI矩阵</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Instruction sending sequence</source>
        <translation>指令发送顺序</translation>
    </message>
    <message>
        <source>Screen preferred</source>
        <translation>屏幕优先</translation>
    </message>
    <message>
        <source>Matrix preferred</source>
        <translation>矩阵优先</translation>
    </message>
    <message>
        <source> Matrix input amount </source>
        <translation> 矩阵输入数量 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MatrixProtocolWindows</name>
    <message>
        <source>Add Protocol</source>
        <translation>添加协议</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Splicing</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>连接符</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束符</translation>
    </message>
    <message>
        <source>Bit wide</source>
        <translation>位宽</translation>
    </message>
    <message>
        <source>0~9</source>
        <translation>0~9</translation>
    </message>
    <message>
        <source>00~99</source>
        <translation>00~99</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Note: replace id, in, out and plan number with #id, #in, #out, #index</source>
        <translation>注：地址、输入、输出和预案号分别用 #id、#in、#out、#index 代替</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>successfully added!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>successfully delete!</source>
        <translation>删除成功！</translation>
    </message>
</context>
<context>
    <name>ModifyPwdWindows</name>
    <message>
        <source>Modify password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Original password</source>
        <translation>原密码</translation>
    </message>
    <message>
        <source>Enter the original password</source>
        <translation>填写原密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Enter a new password</source>
        <translation>填写新密码</translation>
    </message>
    <message>
        <source>Confirm the new password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Enter the new password again</source>
        <translation>再次填写新密码</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please confirm that the original password is entered correctly!</source>
        <translation>请确认原密码是否输入正确！</translation>
    </message>
    <message>
        <source>Please confirm that the new password is not empty!</source>
        <translation>请确认新密码不为空！</translation>
    </message>
    <message>
        <source>The new password is incomplete!</source>
        <translation>新密码填写不一致！</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <source>The account file cannot be read or changed!</source>
        <translation>无法读取或修改账户文件！</translation>
    </message>
</context>
<context>
    <name>PictureControlWindows</name>
    <message>
        <source>Picture control</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Adjustment range</source>
        <translation>调整范围</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Color temperature adjustment</source>
        <translation>色温调整</translation>
    </message>
    <message>
        <source>Color adjustment</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Reproduction rate adjustment</source>
        <translation>重现率调整</translation>
    </message>
    <message>
        <source>Bright color balance</source>
        <translation>亮色平衡</translation>
    </message>
    <message>
        <source>Dark color balance</source>
        <translation>暗色平衡</translation>
    </message>
    <message>
        <source>Color brightness adjustment</source>
        <translation>色温亮阶调整</translation>
    </message>
    <message>
        <source>Color darkness adjustment</source>
        <translation>色温暗阶调整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>H Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>V Position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>H Start</source>
        <translation>水平起始</translation>
    </message>
    <message>
        <source>H Size</source>
        <translation>水平大小</translation>
    </message>
    <message>
        <source>V Start</source>
        <translation>垂直起始</translation>
    </message>
    <message>
        <source>V Size</source>
        <translation>垂直大小</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Auto Color</source>
        <translation>自动颜色</translation>
    </message>
    <message>
        <source>Auto Pos</source>
        <translation>自动位置</translation>
    </message>
    <message>
        <source>Note: refer to color temperature adjustment instructions</source>
        <translation>注：请参考色温调整说明</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'SimSun'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;In computers and displays, red, green, and blue are all used as the three primary colors, because the three colors can be combined appropriately to produce any other color, as shown in the upper right figure:&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when red and green are added at the same time, the corresponding image will turn yellow, on the contrary, yellow will decrease.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when red and blue are added at the same time, the corresponding image will turn purple, on the contrary, purple will decrease.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when green and blue are added at the same time, the corresponding image will turn green, on the contrary, the cyan color will decrease.	&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Example: when three primary colors are added at the same time, the corresponding image will become bright, on the contrary, dark.&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Note: if you want to adjust the consistency under white, please select the relevant button under color temperature brightness adjustment to adjust.If you want to adjust the consistency under black, please select the relevant button adjustment under color temperature dark step adjustment.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'SimSun'; font-size:9pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;在计算机和显示器中，红、绿、蓝都被用作三原色，因为这三种颜色适当组合可以产生任何其他颜色，如右上图所示：&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同时增加红色和绿色时，对应的图像会变黄；反之，黄色减少。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同时增加红色和蓝色时，对应的图像会变紫；反之，紫色减少。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同时增加绿色和蓝色时，对应的图像会变青；反之，青色减少。	&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;例：同时增加三原色时，对应的图像会变亮；反之，变暗。&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;注：如要调整白色下的一致性，请在色温亮阶调整中选择相关按钮进行调整；如要调整黑色下的一致性，请在色温暗阶调整中选择相关按钮进行调整。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PlaySetWindows</name>
    <message>
        <source>Multi-Media</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>Multimedia playback options</source>
        <translation>多媒体播放选择</translation>
    </message>
    <message>
        <source>Automatic cycle</source>
        <translation>开机自动循环</translation>
    </message>
    <message>
        <source>Manual selection</source>
        <translation>开机手动选择</translation>
    </message>
    <message>
        <source>Selection of boot playback mode</source>
        <translation>开机播放模式选择</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Boot video playback selection(sec)</source>
        <translation>开机视频播放选择(秒)</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Picture angle selection(deg)</source>
        <translation>图片角度选择(度)</translation>
    </message>
    <message>
        <source>Picture playback special effects selection</source>
        <translation>图片播放特效选择</translation>
    </message>
    <message>
        <source>NO.1</source>
        <translation>特效1</translation>
    </message>
    <message>
        <source>NO.2</source>
        <translation>特效2</translation>
    </message>
    <message>
        <source>NO.3</source>
        <translation>特效3</translation>
    </message>
    <message>
        <source>NO.4</source>
        <translation>特效4</translation>
    </message>
    <message>
        <source>NO.5</source>
        <translation>特效5</translation>
    </message>
    <message>
        <source>NO.6</source>
        <translation>特效6</translation>
    </message>
    <message>
        <source>NO.7</source>
        <translation>特效7</translation>
    </message>
    <message>
        <source>NO.8</source>
        <translation>特效8</translation>
    </message>
    <message>
        <source>NO.9</source>
        <translation>特效9</translation>
    </message>
    <message>
        <source>NO.10</source>
        <translation>特效10</translation>
    </message>
    <message>
        <source>NO.11</source>
        <translation>特效11</translation>
    </message>
    <message>
        <source>NO.12</source>
        <translation>特效12</translation>
    </message>
    <message>
        <source>NO.13</source>
        <translation>特效13</translation>
    </message>
    <message>
        <source>NO.14</source>
        <translation>特效14</translation>
    </message>
    <message>
        <source>NO.15</source>
        <translation>特效15</translation>
    </message>
    <message>
        <source>NO.16</source>
        <translation>特效16</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Master keyboard</source>
        <translation>主控键盘</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>上一</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一</translation>
    </message>
</context>
<context>
    <name>PortSettingWindows</name>
    <message>
        <source>Port Setting</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Wireless network</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>Serial port setting</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Port num</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Matrix linkage</source>
        <translation>矩阵联动</translation>
    </message>
    <message>
        <source>Port refresh</source>
        <translation>端口刷新</translation>
    </message>
    <message>
        <source>Wireless settings</source>
        <translation>无线设置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto open</source>
        <translation>自动打开</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Virtual remote</source>
        <translation>虚拟遥控</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>信源</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>上一</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一</translation>
    </message>
</context>
<context>
    <name>SampleControl</name>
    <message>
        <source>Color Calibration</source>
        <translation>色差校准</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>standard：</source>
        <translation>标准色：</translation>
    </message>
    <message>
        <source>contrast：</source>
        <translation>对比色：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>自动校准</translation>
    </message>
</context>
<context>
    <name>TQ5500_Windows</name>
    <message>
        <source>Tilemind</source>
        <translation>Tilemind</translation>
    </message>
    <message>
        <source>Not sent: </source>
        <translation>未发送：</translation>
    </message>
    <message>
        <source> Port Operate </source>
        <translation> 串口通讯 </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>连接串口/无线</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>断开串口/无线</translation>
    </message>
    <message>
        <source> Config </source>
        <translation> 功能配置 </translation>
    </message>
    <message>
        <source>Port Setting</source>
        <translation>通讯配置</translation>
    </message>
    <message>
        <source>Splice Setting</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>Matrix Setting</source>
        <translation>矩阵配置</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> 附加功能 </translation>
    </message>
    <message>
        <source>Multi-Media</source>
        <translation>播放设置</translation>
    </message>
    <message>
        <source>Address set</source>
        <translation>地址设置</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>虚拟遥控</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕设置</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号选择</translation>
    </message>
    <message>
        <source>Signal Type</source>
        <translation>信号类型</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单显</translation>
    </message>
    <message>
        <source>Matrix Input</source>
        <translation>矩阵输入通道</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>矩阵联动</translation>
    </message>
    <message>
        <source>Matrix model</source>
        <translation>矩阵型号</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存预案</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>调入预案</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>更改名称</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源开关</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>延迟开机</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>℃ Control</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>Fan Mode</source>
        <translation>风扇模式选择</translation>
    </message>
    <message>
        <source>Normally open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Normal close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>TI Mode</source>
        <translation>TI 模式选择</translation>
    </message>
    <message>
        <source>Group Mode</source>
        <translation>组选择</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>A 组</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>B 组</translation>
    </message>
    <message>
        <source>8/10bit Adjust</source>
        <translation>8/10位调节</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>10 bit</source>
        <translation>10 位</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>手动调试</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Input seq</source>
        <translation>输入序列号</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>识别码</translation>
    </message>
    <message>
        <source>Row addr</source>
        <translation>行地址</translation>
    </message>
    <message>
        <source>Column addr</source>
        <translation>列地址</translation>
    </message>
    <message>
        <source>set addr</source>
        <translation>设置地址</translation>
    </message>
    <message>
        <source>lock addr</source>
        <translation>锁定地址</translation>
    </message>
    <message>
        <source>Get seq</source>
        <translation>获取序列号</translation>
    </message>
    <message>
        <source>Look addr</source>
        <translation>查看地址</translation>
    </message>
    <message>
        <source>unlock addr</source>
        <translation>解锁地址</translation>
    </message>
    <message>
        <source>Aging Mode</source>
        <translation>老化模式</translation>
    </message>
    <message>
        <source>Open </source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Logo Switch</source>
        <translation>LOGO 开关</translation>
    </message>
    <message>
        <source>StartUp Logo Mode</source>
        <translation>开机 LOGO 模式</translation>
    </message>
    <message>
        <source>Splice mode</source>
        <translation>拼接模式</translation>
    </message>
    <message>
        <source>Single mode</source>
        <translation>单显模式</translation>
    </message>
    <message>
        <source> AMD Adapt</source>
        <translation>AMD修正</translation>
    </message>
    <message>
        <source>Matrix browsing</source>
        <translation>矩阵浏览</translation>
    </message>
    <message>
        <source>Matrix input start</source>
        <translation>矩阵输入起始端口</translation>
    </message>
    <message>
        <source>Matrix input end</source>
        <translation>矩阵输入终止端口</translation>
    </message>
    <message>
        <source>Matrix output start</source>
        <translation>矩阵输出起始端口</translation>
    </message>
    <message>
        <source>Matrix output end</source>
        <translation>矩阵输出终止端口</translation>
    </message>
    <message>
        <source>Switch Interval(s)</source>
        <translation>切换间隔时间（秒）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Plan browse</source>
        <translation>预案浏览</translation>
    </message>
    <message>
        <source>Scene Start</source>
        <translation>起始预案</translation>
    </message>
    <message>
        <source>Scene End</source>
        <translation>终止预案</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>程序升级</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Permission : %1</source>
        <translation>权限 : %1</translation>
    </message>
    <message>
        <source>Please confirm that the IP address or port is correct!</source>
        <translation>请确认IP地址或端口是否正确！</translation>
    </message>
    <message>
        <source>Please confirm whether %1 exists or has been occupied!</source>
        <translation>请确认%1是否存在或已被占用！</translation>
    </message>
    <message>
        <source>Please check whether the serial number is in conflict!</source>
        <translation>请检查串口号是否冲突！</translation>
    </message>
    <message>
        <source>The connection to the device was lost!</source>
        <translation>与设备的连接已断开！</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Image adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Color Calibration</source>
        <translation>色彩校正</translation>
    </message>
    <message>
        <source>Local save</source>
        <translation>本地保存</translation>
    </message>
    <message>
        <source>Border effect</source>
        <translation>边缘融合</translation>
    </message>
    <message>
        <source>Signal pattern</source>
        <translation>信号模式</translation>
    </message>
    <message>
        <source>No signal black screen</source>
        <translation>无信号黑屏</translation>
    </message>
    <message>
        <source>No signal blue screen</source>
        <translation>无信号蓝屏</translation>
    </message>
    <message>
        <source>Special regulation</source>
        <translation>异形调整</translation>
    </message>
    <message>
        <source>Mode open</source>
        <translation>模式开启</translation>
    </message>
    <message>
        <source>Mode off</source>
        <translation>模式关闭</translation>
    </message>
    <message>
        <source>Flip model</source>
        <translation>翻转模式</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Stitching mode</source>
        <translation>拼接方式</translation>
    </message>
    <message>
        <source>Multi screen</source>
        <translation>多屏</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>TimingSetWindows</name>
    <message>
        <source>Timing settings</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Repeat type</source>
        <translation>重复类型</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天重复</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>单次不重复</translation>
    </message>
    <message>
        <source>Starting time</source>
        <translation>开机时间</translation>
    </message>
    <message>
        <source>Off time</source>
        <translation>关机时间</translation>
    </message>
    <message>
        <source>h</source>
        <translation>时</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>开/关</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
